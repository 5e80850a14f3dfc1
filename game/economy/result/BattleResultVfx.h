#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class EventBattleResult;

// The celebration of a win: a burst of pooled effects spread along the diagonal of a rectangle
// around the component, one after another. A loss celebrates nothing. Each effect is parented
// under this object, so on a canvas drawn above the popups they play over the result popup.
class BattleResultVfx : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes. The effect is a game pool template.
    void SetEffectTemplate(std::string name) { _effect = std::move(name); }
    void SetCount(int count) { _count = count; }
    // Spawn area, relative to the component's position.
    void SetRect(Engine::Rect rect) { _rect = rect; }
    void SetDelayStart(float seconds) { _delayStart = seconds; }
    void SetDelayBetween(float seconds) { _delayBetween = seconds; }

    const std::string& effectTemplate() const { return _effect; }
    int count() const { return _count; }
    bool isPlaying() const { return _sequence.IsActive(); }

protected:
    void Awake() override;
    // Builds the effects, and their room under this object, while the scene starts, so the win's
    // frames build none.
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleResult(const EventBattleResult& e);
    void SpawnEffect();

    std::string _effect;
    int _count = 5;
    Engine::Rect _rect{};
    float _delayStart = 0.5f;
    float _delayBetween = 0.2f;
    Engine::Sequence _sequence;
};

}  // namespace Game
