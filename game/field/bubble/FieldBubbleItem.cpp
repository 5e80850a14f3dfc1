/*
 * Shows a unit inside the bubble and trades it for a rewarded ad. Construct stores the offer,
 * borrows the drawing from a temporary copy of the unit and scales the root by level. Select then
 * asks for the ad, and its callback passes the stored offer to the listeners of eventRewarded.
 * Construct has to run before Select, or the reward would carry a default unit.
 */
#include "game/field/bubble/FieldBubbleItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/field/character/CharacterManager.h"

namespace Game {

void FieldBubbleItem::Construct(const CharacterData& data) {
    // Stored before anything can fail, so the offer stands even when its picture cannot be built.
    _characterData = data;
    Engine::Transform* root = _root.get();
    if (!root) {
        Engine::Log::Error("FieldBubbleItem: '" + name() + "' has no picture root");
        return;
    }
    CopyPicture(data);
    const int count = CharacterManager::GetCount(data.type());
    // Level 5 on a ladder of 10 gives 0.5, so a scale range of 1 to 2 yields 1.5. An empty ladder
    // gives 0 and avoids the division.
    const float t = count > 0 ? std::clamp(float(data.level()) / float(count), 0.f, 1.f) : 0.f;
    const float scale = _scaleRange.x + (_scaleRange.y - _scaleRange.x) * t;
    root->SetLocalScale({scale, scale, scale});
}

void FieldBubbleItem::CopyPicture(const CharacterData& data) {
    const CharacterTemplate* unit = CharacterManager::Get(data);
    if (!unit) {
        Engine::Log::Error("FieldBubbleItem: no unit of level " + std::to_string(data.level()) +
                           " to show in the bubble");
        return;
    }
    // Only the unit's drawing is wanted: a whole copy is built, its drawing moved out, the rest dropped.
    Engine::GameObject* copy = Engine::Templates::Instantiate(unit->item(), _root.get());
    if (!copy) return;
    const CharacterRenderer* renderer = copy->GetComponent<CharacterRenderer>();
    if (Engine::Transform* picture = renderer ? renderer->root() : nullptr) {
        // The drawing must leave the copy before the copy is destroyed below, or it would go with
        // it.
        picture->SetParent(_root.get(), false);
        picture->SetLocalPosition(s_picturePosition);
        picture->SetLocalScale({s_pictureScale, s_pictureScale, s_pictureScale});
        if (auto* figure = picture->gameObject()->GetComponent<Engine::SkeletonAnimation>()) {
            figure->state().SetAnimation(0, s_pictureAnimation, true);
            figure->SetSortingOrder(s_pictureSortingOrder);
        }
    } else {
        Engine::Log::Error("FieldBubbleItem: unit template '" + unit->item() + "' has no drawing root");
    }
    Engine::GameObject::Destroy(copy);
}

void FieldBubbleItem::Select() {
    if (_adShowing) return;
    // Raised before the request, so that a callback arriving at once can clear it without being
    // overwritten.
    _adShowing = true;
    // The ad may end after the bubble is gone (taken by the battle start); then nobody is paid.
    AdsRewardLink::ShowRewarded(s_adsPlacement, [self = Engine::Ref<FieldBubbleItem>(this)](bool isRewarded) {
        if (FieldBubbleItem* item = self.get()) item->Ads_EventRewarded(isRewarded);
    });
}

void FieldBubbleItem::Ads_EventRewarded(bool isRewarded) {
    // Cleared whether or not the ad paid, so an unrewarded one can be tried again. It also comes
    // before the event, whose listener may destroy this bubble.
    _adShowing = false;
    if (isRewarded) eventRewarded.Invoke(_characterData);
}

}  // namespace Game
