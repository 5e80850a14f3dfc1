#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"
#include "game/core/types/CharacterData.h"

namespace Game {

class FieldManager;
class FieldSlot;
class FieldBubbleItem;
struct EventBattleInit;
struct EventFieldChanged;

// From the third level on, floats a bonus ranged unit in a bubble over a free player slot; a watched
// ad puts that unit on the board. The bubble moves off a slot that fills and goes when the board is
// full, when the battle begins, when the interface is hidden, or once taken. Lives on the board's object.
class FieldBubble final : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        // Lowest level number (one-based) that shows a bubble.
        int levelMin = 3;
        // Added to the best ranged level on the board; a lost last battle adds one more.
        int characterLevelDiff = -1;
        // Lowest level index offered.
        int characterLevelMin = 1;
    };

    // `itemTemplate` builds the bubble; it carries a FieldBubbleItem.
    explicit FieldBubble(std::string itemTemplate);
    FieldBubble(std::string itemTemplate, const Settings& settings);

    // The live bubble and the slot it floats over; nullptr when there is none.
    FieldBubbleItem* item() const { return _item.get(); }
    FieldSlot* slot() const { return _slot.get(); }

    // Makes the bubble over a random free slot, when the level and the board allow one.
    void Spawn();
    // Removes the bubble, if any.
    void DestroyItem();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FieldManager* manager();
    int OfferedLevel();
    void PlaceOver(FieldSlot& slot);

    void Item_EventRewarded(const CharacterData& data);
    void StaticBus_FieldChanged(const EventFieldChanged& e);
    void StaticBus_BattleInit(const EventBattleInit& e);
    void UiHidden_EventValueChanged(const bool& hidden);

    std::string _template;
    int _levelMin;
    int _characterLevelDiff;
    int _characterLevelMin;
    Engine::Ref<FieldManager> _manager;
    Engine::Ref<FieldSlot> _slot;
    Engine::Ref<FieldBubbleItem> _item;
    // The flag subscribed to: a torn-down world forgets its blocks before its objects go.
    Quorix::Framework::QValue<bool>* _uiHidden = nullptr;
};

}  // namespace Game
