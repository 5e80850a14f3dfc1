#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/LazyTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class AudioConfig;
class AudioScript;
}  // namespace Quorix::Framework

namespace Game {

class EventBattleResult;
struct EventBattleStart;
struct EventWaveClean;

// The battlefield's background, which paces the waves: it scrolls down as the armies march to the
// next wave and reports the board ready when it stops (EventWaveNextPrepareComplete). A cleared
// wave brings the next after a short pause and its music; the clean of the last wave reports ready
// at once, which wins the battle. Its pictures follow the level: a new set every few levels. The
// ground beyond the board is only seen once the battle starts, so its picture is painted then.
class BackgroundScroll : public Quorix::Framework::CachedComponent {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;
    using Pictures = std::vector<Picture>;
    // Background pictures, each painted when first shown.
    using Backgrounds = std::vector<Engine::LazyTexture>;
    using Renderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

    // Decoration picture sets, one of which dresses the field; see DecorSet.
    struct DecorMaps {
        Pictures decorMap1, decorMap2, decorMap3;
        Pictures decorMap1Dark, decorMap2Dark, decorMap3Dark;

        // Set k of the background sets: 1 the first dark set, 2 the second set, 3 its dark one, 4 the
        // third set, 5 its dark one; every other k the first set.
        const Pictures& DecorSet(int k) const;
    };

    // Authored in the template, before the component starts.
    void SetSrStatic(Engine::SpriteRenderer* renderer) { _srStatic = renderer; }
    void SetSrLoops(Renderers renderers) { _srLoops = std::move(renderers); }
    void SetStaticBackgrounds(Backgrounds pictures) { _staticBackgrounds = std::move(pictures); }
    void SetLoopBackgrounds(Backgrounds pictures) { _loopBackgrounds = std::move(pictures); }
    void SetLoopCount(int count) { _loopCount = count; }
    void SetLoopCycleCount(int count) { _loopCycleCount = count; }
    void SetRoundMap(Renderers renderers, Pictures roundMapChange) {
        roundMap = std::move(renderers);
        this->roundMapChange = std::move(roundMapChange);
    }
    void SetDecorMaps(DecorMaps maps) { _decorMaps = std::move(maps); }
    void SetDecorList(Renderers renderers) { decorList = std::move(renderers); }
    void SetScroll(float speed, float duration) {
        _scrollSpeed = speed;
        _scrollDuration = duration;
    }
    void SetDelayNextWave(float seconds) { _delayNextWave = seconds; }

    // The background set of a level: one per `loopCycleCount` levels.
    static int BackgroundSet(int levelIndex, int loopCycleCount);
    // The music that follows the clean of `wave`: wave 1 the second wave's music, wave 2 the boss
    // music on a boss level (else the third wave's), nullptr past that.
    static const Quorix::Framework::AudioConfig* MusicAfter(int wave, bool hasBoss);

    // True from a wave's clean until the next wave is on its way (the guard against a double advance).
    bool isNextWave() const { return _isNextWave; }
    bool isScrolling() const { return _tweenScroll.IsActive(); }
    // The wave music that plays, or nullptr.
    Quorix::Framework::AudioScript* music() const { return _music.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowPictures();
    void ShowLoops();
    void Scroll();
    void PlayMusic(const Quorix::Framework::AudioConfig* config);
    void StaticBus_BattleStart(const EventBattleStart&);
    void StaticBus_WaveClean(const EventWaveClean&);
    void StaticBus_BattleResult(const EventBattleResult&);

    Engine::Ref<Engine::SpriteRenderer> _srStatic;
    Renderers _srLoops;
    Backgrounds _staticBackgrounds;
    Backgrounds _loopBackgrounds;
    int _loopCount = 4;
    int _loopCycleCount = 5;
    Renderers roundMap;
    Pictures roundMapChange;
    DecorMaps _decorMaps;
    Renderers decorList;

    float _scrollSpeed = 3.f;
    float _scrollDuration = 1.5f;
    float _delayNextWave = 0.5f;
    bool _isNextWave = false;
    Engine::Tween _tweenScroll;
    Engine::Tween _tweenDelay;
    Engine::Ref<Quorix::Framework::AudioScript> _music;
};

}  // namespace Game
