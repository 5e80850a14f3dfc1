/*
 * Moves the bubble with two independent endless tweens on separate roots, one for the travel
 * between anchors and one for the bobbing, so neither overwrites the other. Start creates both,
 * SetEnabled pauses and resumes them together, and OnDestroy kills them, since endless loops do
 * not finish by themselves.
 */
#include "game/economy/drop/RewardDropMovement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/RectTransform.h"

namespace Game {

using namespace Engine;

void RewardDropMovement::SetSettings(const Settings& settings) {
    _horizontalDuration = settings.horizontalDuration;
    _horizontalEase = settings.horizontalEase;
    _verticalHeight = settings.verticalHeight;
    _verticalDuration = settings.verticalDuration;
    _verticalEase = settings.verticalEase;
}

void RewardDropMovement::Start() {
    RectTransform* horizontal = _rootHorizontal.get();
    RectTransform* vertical = _rootVertical.get();
    Transform* left = _anchorLeft.get();
    Transform* right = _anchorRight.get();
    // All four references are needed before anything moves; with one missing, no tween is created.
    if (!horizontal || !vertical || !left || !right) {
        Log::Error("RewardDropMovement: '" + name() + "' needs both roots and both anchors");
        return;
    }
    const bool fromLeft = Random::Range(0, 2) == 0;
    Transform* from = fromLeft ? left : right;
    Transform* to = fromLeft ? right : left;
    // Placed on the starting anchor before the tween is made; otherwise the yoyo would swing
    // between the template's position and the far anchor. Both anchor positions are read once, so
    // moving an anchor later does not change the path.
    horizontal->SetPosition(from->position());
    _tweenHorizontal = TransformTweens::Move(*horizontal, to->position(), _horizontalDuration)
                           .SetEase(_horizontalEase)
                           .SetLoops(-1, LoopType::Yoyo);
    // Linked to the root, so the tween never outlives what it moves.
    _tweenVertical = Tweens::To([vertical] { return vertical->anchoredPosition().y; },
                                [vertical](float y) {
                                    // Writes only y and keeps the current x. From y 0 with a
                                    // height of 20 the root goes 0, 20, 0 and so on.
                                    vertical->SetAnchoredPosition({vertical->anchoredPosition().x, y});
                                },
                                _verticalHeight, _verticalDuration)
                         .SetEase(_verticalEase)
                         .SetLoops(-1, LoopType::Yoyo)
                         .SetLink(*vertical);
}

void RewardDropMovement::SetEnabled(bool enabled) {
    if (enabled) {
        _tweenHorizontal.Play();
        _tweenVertical.Play();
    } else {
        // Paused rather than killed, so Play picks up the same path where it stopped.
        _tweenHorizontal.Pause();
        _tweenVertical.Pause();
    }
}

void RewardDropMovement::OnDestroy() {
    _tweenHorizontal.Kill();
    _tweenVertical.Kill();
}

}  // namespace Game
