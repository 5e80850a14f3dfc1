/*
 * Turns a reward's start event into a counter animation: the counter is set back by the reward, a
 * fly-in object is built from a template, and a sequence timed by that object's config then starts
 * the count and pulses the icon. Spread relies on the saved balance already holding the reward.
 * Without a counter or a target icon it does nothing.
 */
#include "game/economy/spread/CurrencyBarSpread.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/currency/CurrencySpreadStart.h"
#include "game/economy/bar/CurrencyBar.h"
#include "game/economy/spread/CurrencySpread.h"
#include "game/economy/spread/CurrencySpreadConfig.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

using namespace Engine;

void CurrencyBarSpread::Awake() {
    _bar = GetComponent<CurrencyBar>();
    if (!_bar) Log::Error("CurrencyBarSpread: '" + name() + "' has no CurrencyBar");
    // The resting scale is read once, before a pulse can have changed it.
    if (Transform* target = _target.get())
        _targetScale = target->localScale();
    else
        Log::Error("CurrencyBarSpread: '" + name() + "' has no target");
}

void CurrencyBarSpread::OnDestroy() {
    _sequence.Kill();
}

void CurrencyBarSpread::Spread(const CurrencySpreadStart& e) {
    // A hidden counter takes no reward: no icons and no end event.
    CurrencyBar* bar = _bar.get();
    Transform* target = _target.get();
    if (!cachedGameObject()->activeInHierarchy() || !bar || !target) return;
    // With 150 saved and a reward of 50 the counter drops to 100, leaving 50 to count up.
    bar->ForceUpdateValue(balance() - e.amount());

    // A sibling just before the counter, so the icons draw below it.
    Transform* self = cachedTransform();
    // Stays zero when the fly-in can't be built, so the counter recovers its value at once instead
    // of waiting for icons.
    float reachEndDelay = 0.f;
    GameObject* object = UITemplate::Instantiate(_spreadTemplate, self->parent());
    CurrencySpread* spread = object ? object->GetComponent<CurrencySpread>() : nullptr;
    if (spread && spread->config()) {
        object->transform()->SetSiblingIndex(self->GetSiblingIndex());
        reachEndDelay = spread->config()->reachEndDelay();
        spread->Construct(e.startPosition(), target->position(), e.amount());
    } else {
        Log::Error("CurrencyBarSpread: template '" + _spreadTemplate +
                   "' builds no CurrencySpread with a config");
        if (object) GameObject::Destroy(object);
    }

    // A pulse cut short would leave the icon enlarged for good.
    _sequence.Kill();
    target->SetLocalScale(_targetScale);
    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(reachEndDelay);
    _sequence.AppendCallback([this] {
        if (CurrencyBar* counting = _bar.get()) counting->UpdateValue();
    });
    // The default 8 Yoyo passes of 0.05 seconds make four pulses in 0.4 seconds. The count must be
    // even for the icon to end at its resting scale.
    _sequence.Append(TransformTweens::Scale(*target, _scaleValue, _scaleDuration)
                         .SetEase(_scaleEase)
                         .SetLoops(_scaleCount, LoopType::Yoyo));
    _sequence.SetUpdate(true).SetLink(*this);
}

}  // namespace Game
