#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"

namespace Game {

struct EventBattleStart;
class EventBattleResult;

// A counter at the top of the screen that counts smoothly to every new balance. Hidden during a
// battle; it keeps listening while hidden. The base shows coins.
class CurrencyBar : public Quorix::Framework::CachedComponent {
public:
    // Length of one count, in real seconds.
    static constexpr float s_duration = 0.7f;

    Engine::Text* txtCount() const { return _txtCount.get(); }
    // Authored in the template, before the component wakes.
    void SetTxtCount(Engine::Text* text) { _txtCount = text; }

    // The value the display is heading for (or shows).
    float currentValue() const { return _currentValue; }
    bool isCounting() const { return _tween.IsActive(); }

    // Counts the display from where it heads now to the saved value.
    void UpdateValue();
    // Stops the count and shows `v` at once; the next count starts from `v`.
    void ForceUpdateValue(float v);

protected:
    // The saved balance this counter shows.
    virtual Quorix::Framework::QValue<float>& value() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Value_EventValueChanged(const float& value);
    void StaticBus_BattleStart(const EventBattleStart& e);
    void StaticBus_BattleResult(const EventBattleResult& e);
    void Show(float value);

    Engine::Ref<Engine::Text> _txtCount;
    Engine::Tween _tween;
    float _currentValue = 0.f;
    // The value subscribed to: a torn-down world forgets its blocks before its objects go.
    Quorix::Framework::QValue<float>* _subscribed = nullptr;
};

}  // namespace Game
