/*
 * Keeps a board cell and the unit standing on it in step: a unit taken from the pool is parented
 * to the cell, centred, and given its depth and side, and the cell refers to it until it is unset.
 * Spawning by template goes through spawning by item name, which ends in SetCharacter. The merge
 * hint is a second pooled object, referred to only while it is shown.
 */
#include "game/field/board/FieldSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/pool/GamePool.h"
#include "game/field/character/CharacterTemplate.h"

namespace Game {

namespace {
// The cell's unit and merge hint, with one to spare.
constexpr int kChildRoom = 3;
}  // namespace

void FieldSlot::Awake() {
    // The room is added to the children already there, so what the cell starts with does not use
    // it up.
    Engine::Transform* self = cachedTransform();
    self->ReserveChildren(self->childCount() + kChildRoom);
}

void FieldSlot::ReserveUnits(int units) {
    Engine::Transform* self = cachedTransform();
    self->ReserveChildren(self->childCount() + kChildRoom + units);
}

void FieldSlot::SetCharacter(Character* unit) {
    if (!unit) return;
    // An earlier unit is not moved or dropped from the roster here; the cell's reference simply
    // passes to the newcomer.
    _character = unit;
    Engine::Transform* self = cachedTransform();
    unit->cachedTransform()->SetParent(self, false);
    unit->cachedTransform()->SetLocalPosition(Engine::Vector3::zero());
    if (CharacterRenderer* renderer = unit->render()) renderer->SetZ(self->position().y);
    unit->SetIsPlayer(_isPlayer);
}

void FieldSlot::UnsetCharacter() {
    // The roster is told first, while the reference still leads to the unit.
    if (Character* unit = _character.get()) CharacterBattleManager::Drop(*unit);
    _character.Reset();
}

Character* FieldSlot::SpawnCharacter(std::string_view item) {
    GamePoolItem* copy = GamePool::GetItem(item);
    Character* unit = copy ? copy->GetComponent<Character>() : nullptr;
    if (copy && !unit) Engine::Log::Error("FieldSlot: pool item '" + std::string(item) + "' is not a unit");
    // A failed lookup arrives here as null, which SetCharacter ignores, so a unit already on the
    // cell keeps it.
    SetCharacter(unit);
    return unit;
}

Character* FieldSlot::SpawnCharacter(const CharacterTemplate& unit) {
    return SpawnCharacter(unit.item());
}

void FieldSlot::SetMergeHintEnabled(bool enabled) {
    if (!enabled) {
        if (GamePoolItem* shown = _objMergeHint.get()) shown->cachedGameObject()->SetActive(false);
        _objMergeHint.Reset();
        return;
    }
    // Enabling twice keeps the hint already shown instead of drawing a second one from the pool.
    if (_objMergeHint) return;
    GamePoolItem* hint = GamePool::GetItem(_vfxMergeHint);
    if (!hint) return;
    hint->cachedTransform()->SetPosition(cachedTransform()->position());
    hint->cachedGameObject()->SetActive(true);
    _objMergeHint = hint;
}

}  // namespace Game
