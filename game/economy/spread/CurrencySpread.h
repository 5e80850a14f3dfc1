#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class CurrencySpreadConfig;

// One fly-in: a burst of icons pops up at the start, dips, and flies along a Bezier curve into the
// counter, over a backdrop that fades in and out, with a "+amount" label rising from the start. When
// the last icon is in and the backdrop gone it posts its currency's end event and removes itself;
// destroyed early it posts nothing. Runs on real time, as the counter's count does.
class CurrencySpread : public Quorix::Framework::CachedComponent {
public:
    // The label's rise in canvas units: a quarter and two and a half world units of the game camera,
    // which shows about 100 canvas units per world unit.
    static constexpr float s_textRise = 25.f;
    static constexpr float s_textFloat = 250.f;

    // Authored in the template, before the component wakes. One icon flies from each spawn point
    // (children of the root); at least two, since the start spacing divides by their count - 1.
    void SetSpawnPointRoot(Engine::Transform* root) { _spawnPointRoot = root; }
    void SetSpawnPoints(std::vector<Engine::Ref<Engine::Transform>> points) {
        _spawnPoints = std::move(points);
    }
    void SetTextCount(Engine::Text* text) { _textCount = text; }
    void SetTextGroup(Engine::CanvasGroup* group) { _textGroup = group; }
    void SetConfig(const CurrencySpreadConfig* config) { _config = config; }

    const CurrencySpreadConfig* config() const { return _config; }
    Engine::Transform* spawnPointRoot() const { return _spawnPointRoot.get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& spawnPoints() const { return _spawnPoints; }
    Engine::Text* textCount() const { return _textCount.get(); }
    Engine::CanvasGroup* textGroup() const { return _textGroup.get(); }
    Engine::Vector3 desination() const { return _desination; }
    // The control offsets of this flight, signs set by its direction.
    Engine::Vector3 controlStart() const { return _controlStart; }
    Engine::Vector3 controlEnd() const { return _controlEnd; }

    // Starts the fly-in of `amount` from `start` to `destination` (world positions).
    void Construct(Engine::Vector3 start, Engine::Vector3 destination, float amount);
    // The flight of one icon appearing at world position `position`.
    Engine::Tween SpawnItem(Engine::Vector3 position);
    // The label's pop, rise and fade.
    Engine::Sequence PlayText();

protected:
    void OnDestroy() override;

private:
    void Item_OnArrive(Engine::GameObject* icon);
    void Sequence_OnComplete();
    // Tweens go through the checked handles, never raw pointers.
    float backdropAlpha() const;
    void SetBackdropAlpha(float alpha);
    float textAlpha() const;
    void SetTextAlpha(float alpha);

    std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;
    Engine::Ref<Engine::Transform> _spawnPointRoot;
    Engine::Ref<Engine::Text> _textCount;
    Engine::Ref<Engine::CanvasGroup> _textGroup;
    Engine::Ref<Engine::Image> _backdrop;
    const CurrencySpreadConfig* _config = nullptr;
    Engine::Vector3 _desination;
    Engine::Vector3 _controlStart;
    Engine::Vector3 _controlEnd;
    Engine::Sequence _sequence;
    Engine::Sequence _sequenceText;
};

}  // namespace Game
