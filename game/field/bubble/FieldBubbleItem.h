#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"
#include "game/core/types/CharacterData.h"

namespace Game {

// The bonus bubble on the board: a unit's picture floating in it, offered for a rewarded ad.
class FieldBubbleItem final : public Quorix::Framework::CachedComponent {
public:
    // Placement number of the board bubble in the ads layer's list.
    static constexpr int s_adsPlacement = 303;
    // The picture stands on its feet a little above the holder's centre. Our rigs stand about one
    // unit tall, so this scale keeps even a top-level figure inside the bubble.
    static constexpr Engine::Vector3 s_picturePosition{0.f, 0.15f, 0.f};
    static constexpr float s_pictureScale = 0.95f;
    static constexpr int s_pictureSortingOrder = 9;
    static constexpr const char* s_pictureAnimation = "Dance";

    // `root` holds the picture; `scaleRange` is its scale at the lowest and at the highest level.
    FieldBubbleItem(Engine::Transform* root, Engine::Vector2 scaleRange)
        : _root(root), _scaleRange(scaleRange) {}

    Engine::Transform* root() const { return _root.get(); }
    const CharacterData& characterData() const { return _characterData; }

    // Offers the unit: its picture goes under the root, dancing, and the root grows with its level.
    void Construct(const CharacterData& data);
    // Asks for a rewarded ad; a watched one raises eventRewarded with the offered unit. A second
    // tap while the ad is up asks for nothing.
    void Select();

    Quorix::Framework::EventList<const CharacterData&> eventRewarded;

private:
    void CopyPicture(const CharacterData& data);
    void Ads_EventRewarded(bool isRewarded);

    Engine::Ref<Engine::Transform> _root;
    Engine::Vector2 _scaleRange;
    CharacterData _characterData;
    bool _adShowing = false;
};

}  // namespace Game
