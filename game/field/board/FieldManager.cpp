/*
 * Answers queries about the slots and carries out a drop between two of them. Merge calls Drop,
 * which returns, moves or swaps units or passes a mergeable pair to MergeUnits, and then saves and
 * posts EventFieldChanged. Changes from the spawner arrive through SpawnerPlayer_EventChanged,
 * which saves, reports whether the board is full and posts the same event. The units in the slots
 * are the source of each save: WriteData rebuilds the stored copy from them, and nothing here
 * reads that copy back.
 */
#include "game/field/board/FieldManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/collections/ListHelpers.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/core/events/field/EventFieldMerge.h"
#include "game/core/pool/GamePool.h"
#include "game/field/board/FieldSpawnerPlayer.h"
#include "game/field/character/CharacterManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
constexpr std::size_t kMaxShuffledSlots = 32;
}  // namespace

// _data takes its size from the member _slotPlayer, not from the moved-from parameter. This relies
// on _slotPlayer being declared before _data, and it gives WriteData one entry for each slot.
FieldManager::FieldManager(Slots slotPlayer, Slots slotEnemy, std::string vfxMerge,
                           Engine::Vector3 vfxMergeOffset)
    : _slotPlayer(std::move(slotPlayer)),
      _slotEnemy(std::move(slotEnemy)),
      _vfxMerge(std::move(vfxMerge)),
      _vfxMergeOffset(vfxMergeOffset),
      _data(_slotPlayer.size()) {}

void FieldManager::Awake() {
    if (auto* spawner = GetComponent<FieldSpawnerPlayer>()) ConnectSpawner(*spawner);
}

void FieldManager::OnDestroy() {
    if (FieldSpawnerPlayer* spawner = _spawnerPlayer.get())
        spawner->eventChanged.Unsubscribe(this, &FieldManager::SpawnerPlayer_EventChanged);
}

void FieldManager::ConnectSpawner(FieldSpawnerPlayer& spawner) {
    // Both sides may make this call, and a second subscription would save and announce each change
    // twice.
    if (_spawnerPlayer.get() == &spawner) return;
    if (FieldSpawnerPlayer* old = _spawnerPlayer.get())
        old->eventChanged.Unsubscribe(this, &FieldManager::SpawnerPlayer_EventChanged);
    _spawnerPlayer = &spawner;
    spawner.eventChanged.Subscribe(this, &FieldManager::SpawnerPlayer_EventChanged);
}

int FieldManager::GetLevelMax(std::span<const Engine::Ref<FieldSlot>> slots,
                              std::optional<CharacterType> type) {
    // Levels start at 0, so a result of 0 means either no matching unit or only units of the
    // lowest level.
    int best = 0;
    for (const Engine::Ref<FieldSlot>& slot : slots) {
        const Character* unit = slot ? slot->character() : nullptr;
        if (!unit || (type && unit->config().type() != *type)) continue;
        best = std::max(best, unit->config().level());
    }
    return best;
}

FieldSlot* FieldManager::GetPlayerEmptySlot(bool startFromTop) const {
    // Row-major order makes "rows down, columns right" the array order, and its reverse the other.
    const auto empty = [](const Engine::Ref<FieldSlot>& slot) { return slot && !slot->character(); };
    if (startFromTop) {
        const auto it = std::find_if(_slotPlayer.begin(), _slotPlayer.end(), empty);
        return it == _slotPlayer.end() ? nullptr : it->get();
    }
    const auto it = std::find_if(_slotPlayer.rbegin(), _slotPlayer.rend(), empty);
    return it == _slotPlayer.rend() ? nullptr : it->get();
}

FieldSlot* FieldManager::GetPlayerRandomSlot() const {
    // The pointers are shuffled in a fixed local array, which leaves the board's own order alone.
    // Only the first 32 slots take part; the 3 x 5 grid uses 15 of them.
    std::array<FieldSlot*, kMaxShuffledSlots> order{};
    const std::size_t count = std::min(_slotPlayer.size(), order.size());
    for (std::size_t i = 0; i < count; ++i) order[i] = _slotPlayer[i].get();
    Quorix::Framework::Shuffle(std::span(order.data(), count));
    for (std::size_t i = 0; i < count; ++i)
        if (order[i] && !order[i]->character()) return order[i];
    return nullptr;
}

FieldSlot* FieldManager::GetPlayerNearestSlot(Engine::Vector3 point) const {
    FieldSlot* nearest = nullptr;
    float best = 0.f;
    for (const Engine::Ref<FieldSlot>& slot : _slotPlayer) {
        if (!slot) continue;
        // Squared distances sort the same way as real ones, so no square root is needed.
        const float d = (slot->cachedTransform()->position() - point).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = slot.get();
            best = d;
        }
    }
    return nearest;
}

bool FieldManager::IsPlayerFull() const {
    // A missing slot makes the board count as not full, although GetPlayerEmptyCount does not
    // count it as free.
    return std::all_of(_slotPlayer.begin(), _slotPlayer.end(),
                       [](const Engine::Ref<FieldSlot>& slot) { return slot && slot->character(); });
}

int FieldManager::GetPlayerEmptyCount() const {
    return int(std::count_if(_slotPlayer.begin(), _slotPlayer.end(),
                             [](const Engine::Ref<FieldSlot>& slot) { return slot && !slot->character(); }));
}

void FieldManager::Merge(FieldSlot* slotA, FieldSlot* slotB) {
    if (!slotA || !slotB) return;
    Drop(*slotA, *slotB);
    Save();
    StaticBus<EventFieldChanged>::Post(EventFieldChanged{});
}

void FieldManager::Drop(FieldSlot& slotA, FieldSlot& slotB) {
    if (&slotA == &slotB) {
        // Setting the same unit again is what puts it back into place after the drag.
        slotA.SetCharacter(slotA.character());
        return;
    }
    // Both pointers are read before either slot changes; the swap below needs them, since its
    // first call replaces what slotA holds.
    Character* unitA = slotA.character();
    Character* unitB = slotB.character();
    if (!unitA || !unitB) {
        slotB.SetCharacter(unitA);
        slotA.UnsetCharacter();
        return;
    }
    if (!CharacterExtensions::IsMergeable(*unitA, *unitB)) {
        slotA.SetCharacter(unitB);
        slotB.SetCharacter(unitA);
        return;
    }
    MergeUnits(slotA, slotB);
}

void FieldManager::MergeUnits(FieldSlot& slotA, FieldSlot& slotB) {
    Character* unitA = slotA.character();
    // Kind and level are copied now because both units are switched off and slotA is cleared
    // before the values are last used.
    const CharacterType type = unitA->config().type();
    const int level = unitA->config().level();
    // Levels run from 0 to the count minus 1: with 10 templates, level 8 still merges into 9,
    // while level 9 stops here and never asks for a template 10.
    if (level >= CharacterManager::GetCount(type) - 1) {
        // Two top-level units do not merge: the dragged one goes back.
        slotA.SetCharacter(unitA);
        return;
    }
    const CharacterTemplate* next = CharacterManager::Get(type, level + 1);
    unitA->cachedGameObject()->SetActive(false);
    slotB.character()->cachedGameObject()->SetActive(false);
    slotA.UnsetCharacter();
    slotB.SpawnCharacter(*next);

    // Two units became one and slotA is empty, so the board cannot be full and needs no check.
    StaticBus<EventFieldMerge>::Post(EventFieldMerge(type, level + 1));
    StaticBus<EventFieldCapacity>::Post(EventFieldCapacity(false));
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::fieldMerge(), false);
    // Without a pool item only the effect is skipped; the merge is already complete.
    if (GamePoolItem* effect = GamePool::GetItem(_vfxMerge))
        effect->cachedTransform()->SetPosition(_vfxMergeOffset + slotB.cachedTransform()->position());
}

void FieldManager::WriteData() {
    int count = 0;
    for (std::size_t i = 0; i < _slotPlayer.size(); ++i) {
        const Character* unit = _slotPlayer[i] ? _slotPlayer[i]->character() : nullptr;
        // Each entry is cleared first, so a slot emptied since the last save does not keep its old
        // unit.
        _data[i].reset();
        if (!unit) continue;
        _data[i].emplace(unit->config().type(), unit->config().level());
        ++count;
    }
    // The grid is stored before the count of occupied slots, so code reacting to the count finds
    // the matching grid.
    DataField::SetData(_data);
    DataField::count().SetValue(count);
}

void FieldManager::Save() {
    WriteData();
    DataField::Save();
}

// Unlike a merge, a spawner change may fill the last slot, so fullness is worked out afresh.
void FieldManager::SpawnerPlayer_EventChanged() {
    Save();
    StaticBus<EventFieldCapacity>::Post(EventFieldCapacity(IsPlayerFull()));
    StaticBus<EventFieldChanged>::Post(EventFieldChanged{});
}

}  // namespace Game
