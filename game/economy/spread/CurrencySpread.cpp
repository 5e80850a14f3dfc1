/*
 * Builds and runs a reward's whole flight from one Construct call. Construct fixes the destination
 * and curve offsets, from which SpawnItem makes one tween per spawn point; these go into the main
 * sequence between the backdrop's fades, while PlayText runs the label on a second sequence. Each
 * arrival hides its icon and plays an effect and a sound. The main sequence's completion posts the
 * end event and destroys the object.
 */
#include "game/economy/spread/CurrencySpread.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyGemSpreadEnd.h"
#include "game/core/format/UtilsNumber.h"
#include "game/economy/spread/CurrencySpreadConfig.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

using namespace Engine;

void CurrencySpread::Construct(Vector3 start, Vector3 destination, float amount) {
    // Without a config there are no timings to run on, so the object removes itself and no end
    // event is posted.
    if (!_config) {
        Log::Error("CurrencySpread: '" + name() + "' has no config");
        GameObject::Destroy(gameObject());
        return;
    }
    const CurrencySpreadConfig& config = *_config;
    _desination = destination;
    // The curve leaves away from the counter and comes in from its far side.
    const bool rightwards = start.x < destination.x;
    // Only the size of each x offset counts, as the flight's direction sets its sign: sizes 200
    // and 100 become +200 and -100 flying right, -200 and +100 flying left.
    _controlStart = config.controlStart();
    _controlStart.x = rightwards ? std::fabs(_controlStart.x) : -std::fabs(_controlStart.x);
    _controlEnd = config.controlEnd();
    _controlEnd.x = rightwards ? -std::fabs(_controlEnd.x) : std::fabs(_controlEnd.x);

    // The root moves before the loop below reads the world positions of its child points. Clearing
    // the local z puts it back in its parent's plane.
    if (Transform* root = _spawnPointRoot.get()) {
        root->SetPosition(start);
        Vector3 local = root->localPosition();
        local.z = 0.f;
        root->SetLocalPosition(local);
    }
    // The list's order is the order of take-off, so shuffling makes the icons leave from random
    // points.
    Random::Shuffle(_spawnPoints);

    _backdrop = GetComponent<Image>();
    // The template's alpha is the fade-in's goal, so it must be read before the next line clears
    // it.
    const float shownAlpha = _backdrop ? _backdrop->color().a : 0.f;
    SetBackdropAlpha(0.f);

    _sequence = Tweens::NewSequence();
    _sequence.AppendInterval(config.sequenceDelay());
    // Insert takes times from the sequence's start, so this fade and the icons below run alongside
    // the leading interval, not after it.
    _sequence.Insert(0.f,
                     Tweens::To([this] { return backdropAlpha(); }, [this](float a) { SetBackdropAlpha(a); },
                                shownAlpha, config.fadeInDuration()));
    const int count = int(_spawnPoints.size());
    // Five points over 0.4 seconds start 0.1 apart, the last at 0.4. A single point gets zero
    // spacing, which avoids dividing by zero.
    const float spacing = count > 1 ? config.sequenceDuration() / float(count - 1) : 0.f;
    for (int i = 0; i < count; ++i) {
        Transform* point = _spawnPoints[std::size_t(i)].get();
        // A skipped point leaves its time slot empty; the others keep their start times.
        if (!point) continue;
        if (Tween item = SpawnItem(point->position()); item.IsActive())
            _sequence.Insert(float(i) * spacing, item);
    }
    // Appended, so the fade-out waits for the icon that lands last.
    _sequence.Append(Tweens::To([this] { return backdropAlpha(); }, [this](float a) { SetBackdropAlpha(a); },
                                0.f, config.fadeOutDuration()));
    _sequence.SetUpdate(true).SetLink(*this).OnComplete([this] { Sequence_OnComplete(); });

    // The label must stand at the start before PlayText, which takes its current height as the
    // base of the rise.
    if (CanvasGroup* group = _textGroup.get()) group->transform()->SetPosition(start);
    if (Text* text = _textCount.get()) text->SetText("+" + UtilsNumber::Format(amount));
    _sequenceText = PlayText();
}

Tween CurrencySpread::SpawnItem(Vector3 position) {
    if (!_config) return {};
    const CurrencySpreadConfig& config = *_config;
    GameObject* icon = UITemplate::Instantiate(config.iconTemplate(), _spawnPointRoot.get());
    if (!icon) return {};
    Transform& item = *icon->transform();
    item.SetPosition(position);
    item.SetLocalEulerAngles({0.f, 0.f, float(Random::Range(-30, 30))});

    Sequence sequence = Tweens::NewSequence();
    sequence.Append(
        TransformTweens::Scale(item, 1.f, config.scaleDuration()).From(0.f).SetEase(config.scaleEase()));
    sequence.AppendInterval(config.flyDelay());
    // Two Yoyo passes dip and come back, taking twice the back duration, so the curve starts from
    // the spawn position again.
    sequence.Append(TransformTweens::Move(item, position + Vector3{0.f, -config.backDistance(), 0.f},
                                          config.backDuration())
                        .SetLoops(2, LoopType::Yoyo));
    // The end point comes first, then the two control points, each offset from its own end. From x
    // 100 to 900 with offsets +200 and -100, the controls lie at 300 and 800.
    const std::array<Vector3, 3> waypoints{_desination, position + _controlStart, _desination + _controlEnd};
    // No turn along the path: the icon rights itself during the flight instead.
    Tween fly = TransformTweens::Path(item, waypoints, config.flyDuration(), 10);
    if (!config.flyCurve().empty()) fly.SetEase(config.flyCurve());
    sequence.Append(fly);
    // Joined to the flight with the same duration, so the random tilt reaches zero just as the
    // icon lands.
    sequence.Join(TransformTweens::Rotate(item, Vector3{}, config.flyDuration()));
    // The callback holds a checked handle because the icon may be gone by then; Item_OnArrive
    // accepts null.
    sequence.AppendCallback([this, arrived = Ref<GameObject>(icon)] { Item_OnArrive(arrived.get()); });
    return sequence;
}

Sequence CurrencySpread::PlayText() {
    CanvasGroup* group = _textGroup.get();
    if (!group) return {};
    Transform& label = *group->transform();
    // Both rises are measured from this height, so the label ends 250 up, not 275. The run takes
    // 0.3 + 1 + 0.5 = 1.8 seconds, fading during the last half second.
    const float y = label.position().y;
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(TransformTweens::Scale(label, 1.f, 0.3f).From(0.f).SetEase(Ease::Linear));
    sequence.Append(TransformTweens::MoveY(label, y + s_textRise, 1.f).SetEase(Ease::Linear));
    sequence.Append(TransformTweens::MoveY(label, y + s_textFloat, 0.5f).SetEase(Ease::Linear));
    sequence.Join(Tweens::To([this] { return textAlpha(); }, [this](float a) { SetTextAlpha(a); }, 0.f, 0.5f)
                      .SetEase(Ease::Linear));
    sequence.SetUpdate(true).SetLink(*this);
    return sequence;
}

void CurrencySpread::OnDestroy() {
    _sequence.Kill();
    _sequenceText.Kill();
}

void CurrencySpread::Item_OnArrive(GameObject* icon) {
    if (!icon) return;
    const Vector3 at = icon->transform()->position();
    icon->SetActive(false);
    // The effect hangs under this object rather than under the icon, which has just been switched
    // off and would hide it.
    if (!_config->vfxEnd().empty())
        if (GameObject* vfx = UITemplate::Instantiate(_config->vfxEnd(), cachedTransform()))
            vfx->transform()->SetPosition(at);
    Quorix::Framework::AudioManager::Play(_config->sfxEnd(), false);
}

void CurrencySpread::Sequence_OnComplete() {
    if (_config->type() == CurrencyType::Gem)
        Quorix::Framework::StaticBus<EventCurrencyGemSpreadEnd>::Post({});
    else
        Quorix::Framework::StaticBus<EventCurrencyCoinSpreadEnd>::Post({});
    GameObject::Destroy(gameObject());
}

float CurrencySpread::backdropAlpha() const {
    const Image* image = _backdrop.get();
    // With no backdrop the fades still run and keep their share of the timing, but change nothing.
    return image ? image->color().a : 0.f;
}

void CurrencySpread::SetBackdropAlpha(float alpha) {
    // The backdrop dims in black, whatever colour the template gave it.
    if (Image* image = _backdrop.get()) image->SetColor({0.f, 0.f, 0.f, alpha});
}

float CurrencySpread::textAlpha() const {
    const CanvasGroup* group = _textGroup.get();
    return group ? group->alpha() : 0.f;
}

void CurrencySpread::SetTextAlpha(float alpha) {
    if (CanvasGroup* group = _textGroup.get()) group->SetAlpha(alpha);
}

}  // namespace Game
