#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ease/Ease.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class CurrencyBar;
class CurrencySpreadStart;

// What the coin and gem counters share for fly-ins: on a start event of their currency the counter
// shows the balance before the reward, the icons fly in below it, and once they are in the counter
// counts up while its icon pulses.
class CurrencyBarSpread : public Quorix::Framework::CachedComponent {
public:
    Engine::Transform* target() const { return _target.get(); }
    const std::string& spreadTemplate() const { return _spreadTemplate; }
    float scaleValue() const { return _scaleValue; }
    Engine::Ease scaleEase() const { return _scaleEase; }
    float scaleDuration() const { return _scaleDuration; }
    int scaleCount() const { return _scaleCount; }
    CurrencyBar* bar() const { return _bar.get(); }

    // Authored in the template, before the component wakes: the counter's icon (where icons fly to,
    // and what pulses) and the UI template of the fly-in (carrying a CurrencySpread).
    void SetTarget(Engine::Transform* target) { _target = target; }
    void SetSpreadTemplate(std::string templateName) { _spreadTemplate = std::move(templateName); }
    void SetScale(float value, Engine::Ease ease, float duration, int count) {
        _scaleValue = value;
        _scaleEase = ease;
        _scaleDuration = duration;
        _scaleCount = count;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    // The start event of this counter's currency.
    void Spread(const CurrencySpreadStart& e);
    // The saved balance of this counter's currency.
    virtual float balance() const = 0;

private:
    Engine::Ref<Engine::Transform> _target;
    std::string _spreadTemplate;
    float _scaleValue = 1.2f;
    Engine::Ease _scaleEase = Engine::Ease::OutQuart;
    float _scaleDuration = 0.05f;
    // Half-pulses: there and back is two.
    int _scaleCount = 8;
    Engine::Ref<CurrencyBar> _bar;
    Engine::Sequence _sequence;
    // The icon's scale at rest, which every pulse ends on.
    Engine::Vector3 _targetScale{1.f, 1.f, 1.f};
};

}  // namespace Game
