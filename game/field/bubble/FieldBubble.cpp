/*
 * Runs the life of a single bonus bubble. Start spawns it unless the interface is hidden; from
 * then on board changes move or remove it, and a battle start, a hidden interface or a paid reward
 * removes it. The item and its slot are set and cleared together, and DestroyItem is the common
 * way out for all of these. A reward is not placed here but posted as a spawn request for any
 * slot. Within this class only Start calls Spawn, so a removed bubble does not return by itself.
 */
#include "game/field/bubble/FieldBubble.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/bubble/FieldBubbleItem.h"

namespace Game {

using Quorix::Framework::StaticBus;

FieldBubble::FieldBubble(std::string itemTemplate) : FieldBubble(std::move(itemTemplate), Settings{}) {}

FieldBubble::FieldBubble(std::string itemTemplate, const Settings& settings)
    : _template(std::move(itemTemplate)),
      _levelMin(settings.levelMin),
      _characterLevelDiff(settings.characterLevelDiff),
      _characterLevelMin(settings.characterLevelMin) {}

void FieldBubble::Awake() {
    StaticBus<EventFieldChanged>::Subscribe(this, &FieldBubble::StaticBus_FieldChanged);
    StaticBus<EventBattleInit>::Subscribe(this, &FieldBubble::StaticBus_BattleInit);
    _uiHidden = &DataMaster::uiHidden();
    _uiHidden->eventValueChanged.Subscribe(this, &FieldBubble::UiHidden_EventValueChanged);
}

void FieldBubble::Start() {
    if (!DataMaster::uiHidden().value()) Spawn();
}

void FieldBubble::OnDestroy() {
    StaticBus<EventFieldChanged>::Unsubscribe(this, &FieldBubble::StaticBus_FieldChanged);
    StaticBus<EventBattleInit>::Unsubscribe(this, &FieldBubble::StaticBus_BattleInit);
    // Still null if Awake never ran, in which case there is nothing to unsubscribe from.
    if (_uiHidden) _uiHidden->eventValueChanged.Unsubscribe(this, &FieldBubble::UiHidden_EventValueChanged);
    if (FieldBubbleItem* item = _item.get())
        item->eventRewarded.Unsubscribe(this, &FieldBubble::Item_EventRewarded);
}

FieldManager* FieldBubble::manager() {
    if (!_manager) _manager = GetComponent<FieldManager>();
    return _manager.get();
}

void FieldBubble::Spawn() {
    // The stored index is zero-based and the minimum one-based: with a minimum of 3, index 2
    // passes as level 3 and index 1 does not.
    if (_item || DataBattle::index().value() + 1 < _levelMin) return;
    FieldManager* board = manager();
    FieldSlot* slot = board ? board->GetPlayerRandomSlot() : nullptr;
    if (!slot) return;
    Engine::GameObject* go = Engine::Templates::Instantiate(_template, cachedTransform());
    if (!go) return;
    FieldBubbleItem* item = go->GetComponent<FieldBubbleItem>();
    if (!item) {
        Engine::Log::Error("FieldBubble: template '" + _template + "' has no FieldBubbleItem");
        // The instance is already under the board at this point, so it has to be destroyed or it
        // would stay there without an owner.
        Engine::GameObject::Destroy(go);
        return;
    }
    // Must come before PlaceOver, which moves the bubble through this reference.
    _item = item;
    PlaceOver(*slot);
    item->Construct(CharacterData(CharacterType::Ranged, OfferedLevel()));
    item->eventRewarded.Subscribe(this, &FieldBubble::Item_EventRewarded);
}

int FieldBubble::OfferedLevel() {
    // A lost battle makes the offer one level better.
    const int loseBonus = DataBattle::loseStreak() > 0 ? 1 : 0;
    // Relies on Spawn having found the board already; the manager is not checked again here.
    const int best = manager()->GetLevelMaxPlayer(CharacterType::Ranged);
    // With the default settings, a best level of 4 offers 3, or 4 after a loss. A best level of 0
    // would give -1 and is raised to 1.
    return std::max(_characterLevelMin, best + _characterLevelDiff + loseBonus);
}

void FieldBubble::PlaceOver(FieldSlot& slot) {
    _slot = &slot;
    _item->cachedTransform()->SetPosition(slot.cachedTransform()->position());
}

// Does nothing harmful without a bubble, so the event handlers call it unconditionally.
void FieldBubble::DestroyItem() {
    if (FieldBubbleItem* item = _item.get()) {
        item->eventRewarded.Unsubscribe(this, &FieldBubble::Item_EventRewarded);
        Engine::GameObject::Destroy(item->gameObject());
    }
    _item.Reset();
    _slot.Reset();
}

void FieldBubble::Item_EventRewarded(const CharacterData& data) {
    // Posted before the bubble is destroyed, because the data is handed over by reference from the
    // item that raised the event.
    StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(data, EventFieldSpawn::s_anySlot));
    DestroyItem();
}

void FieldBubble::StaticBus_FieldChanged(const EventFieldChanged&) {
    const FieldSlot* slot = _slot.get();
    // A slot that is still free keeps its bubble. If the slot object itself is gone, the bubble
    // looks for another place just as it does when the slot fills.
    if (!_item || (slot && !slot->character())) return;
    FieldManager* board = manager();
    FieldSlot* next = board ? board->GetPlayerRandomSlot() : nullptr;
    if (next)
        PlaceOver(*next);
    else
        DestroyItem();
}

void FieldBubble::StaticBus_BattleInit(const EventBattleInit&) {
    DestroyItem();
}

void FieldBubble::UiHidden_EventValueChanged(const bool& hidden) {
    // Showing the interface again brings no bubble back.
    if (hidden) DestroyItem();
}

}  // namespace Game
