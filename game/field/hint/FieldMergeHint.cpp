/*
 * Finds units on the player's slots that could merge and switches their slots' hint marks. A board
 * change reruns the whole check, and the start of a battle clears every mark. Both paths size
 * _hint to the current slots first and then go through SetHint, which keeps the slot's mark and
 * the _hint entry in step; hints() reads that record instead of asking the slots.
 */
#include "game/field/hint/FieldMergeHint.h"

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/character/CharacterConfig.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {

// Being equal in kind and level is transitive, which lets the walk drop a unit as soon as it
// matches an earlier one.
bool Mergeable(const Character& a, const Character& b) {
    return a.config().type() == b.config().type() && a.config().level() == b.config().level();
}

}  // namespace

void FieldMergeHint::Awake() {
    StaticBus<EventFieldChanged>::Subscribe(this, &FieldMergeHint::StaticBus_FieldChanged);
    StaticBus<EventBattleInit>::Subscribe(this, &FieldMergeHint::StaticBus_BattleInit);
}

void FieldMergeHint::OnDestroy() {
    StaticBus<EventFieldChanged>::Unsubscribe(this, &FieldMergeHint::StaticBus_FieldChanged);
    StaticBus<EventBattleInit>::Unsubscribe(this, &FieldMergeHint::StaticBus_BattleInit);
}

FieldManager* FieldMergeHint::manager() {
    if (!_manager) _manager = GetComponent<FieldManager>();
    return _manager.get();
}

void FieldMergeHint::CheckMergeHint() {
    // While the battle index is 0 and the tutorial is not skipped, the check leaves before
    // touching any mark.
    if (DataBattle::index().value() == 0 && !DataMaster::tutorialSkip().value()) return;
    FieldManager* board = manager();
    if (!board) return;
    const std::span<const Engine::Ref<FieldSlot>> slots = board->slotPlayer();
    _hint.assign(slots.size(), false);
    _open.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) _open.push_back(i);
    // Each unit pairs with every later equal unit; paired and empty slots leave the walk.
    for (std::size_t i = 0; i < _open.size(); ++i) {
        // For slots A, B, empty, A, the walk starts with 0, 1, 2, 3. Unit 0 passes over B, drops
        // empty slot 2, then matches slot 3 and drops it too. B finds nothing left to compare
        // with, so the hints are 0 and 3.
        const std::size_t current = _open[i];
        // Clears a mark left from an earlier check; a partner found below turns it on again.
        SetHint(current, false);
        const Character* unit = slots[current] ? slots[current]->character() : nullptr;
        if (!unit) continue;
        for (std::size_t j = i + 1; j < _open.size();) {
            const std::size_t other = _open[j];
            const Character* otherUnit = slots[other] ? slots[other]->character() : nullptr;
            if (!otherUnit) {
                SetHint(other, false);
            } else if (Mergeable(*unit, *otherUnit)) {
                SetHint(current, true);
                SetHint(other, true);
            } else {
                ++j;
                continue;
            }
            // Erasing moves the next entry into position j, so j advances only when a unit stays.
            // Everything erased lies after i, which keeps the outer loop's position valid.
            _open.erase(_open.begin() + std::ptrdiff_t(j));
        }
    }
}

void FieldMergeHint::DisableMergeHint() {
    FieldManager* board = manager();
    if (!board) return;
    _hint.assign(board->slotPlayer().size(), false);
    for (std::size_t i = 0; i < _hint.size(); ++i) SetHint(i, false);
}

// Callers must have found the manager and sized _hint beforehand; neither is checked here.
void FieldMergeHint::SetHint(std::size_t index, bool enabled) {
    if (FieldSlot* slot = manager()->slotPlayer()[index].get()) slot->SetMergeHintEnabled(enabled);
    _hint[index] = enabled;
}

std::vector<int> FieldMergeHint::hints() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < _hint.size(); ++i)
        if (_hint[i]) shown.push_back(int(i));
    return shown;
}

void FieldMergeHint::StaticBus_FieldChanged(const EventFieldChanged&) { CheckMergeHint(); }

void FieldMergeHint::StaticBus_BattleInit(const EventBattleInit&) { DisableMergeHint(); }

}  // namespace Game
