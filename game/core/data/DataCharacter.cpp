/*
 * Keeps the unlock lists and purchase counts of the two kinds that have them. Reads and writes of
 * a single level both go through Reach, which grows the list first, so the index that follows is
 * in range.
 */
#include "game/core/data/DataCharacter.h"

#include <cstddef>

namespace Game {

void DataCharacter::Init() {
    QDataBlock::Init();
    // Goes through Reach, so a list that is still empty gets its first entry here.
    SetUnlockState(CharacterType::Melee, 0, true);
    SetUnlockState(CharacterType::Ranged, 0, true);
    Repair("_meleePurchaseCount", _meleePurchaseCount, 0, s_purchaseCountMax, 0);
    Repair("_rangedPurchaseCount", _rangedPurchaseCount, 0, s_purchaseCountMax, 0);
}

std::vector<bool>* DataCharacter::GetUnlockState(CharacterType type) {
    switch (type) {
        case CharacterType::Melee:
            return &meleeUnlockState();
        case CharacterType::Ranged:
            return &rangedUnlockState();
        default:
            return nullptr;
    }
}

// The size is level + 1 because levels count from zero: asking for level 4 on a list of one entry
// grows it to five, the new ones locked. A longer list is never cut.
std::vector<bool>* DataCharacter::Reach(CharacterType type, int level) {
    std::vector<bool>* states = GetUnlockState(type);
    if (!states || level < 0) return nullptr;
    const auto size = static_cast<std::size_t>(level) + 1;
    if (states->size() < size) states->resize(size, false);
    return states;
}

// Even this read can lengthen the stored list. The null check comes first, since Reach gives
// nullptr for a negative level or another kind.
bool DataCharacter::GetUnlockState(CharacterType type, int level) {
    const std::vector<bool>* states = Reach(type, level);
    return states && (*states)[static_cast<std::size_t>(level)];
}

void DataCharacter::SetUnlockState(CharacterType type, int level, bool isUnlocked) {
    if (std::vector<bool>* states = Reach(type, level))
        (*states)[static_cast<std::size_t>(level)] = isUnlocked;
}

int DataCharacter::GetPurchaseCount(CharacterType type) {
    switch (type) {
        case CharacterType::Melee:
            return meleePurchaseCount();
        case CharacterType::Ranged:
            return rangedPurchaseCount();
        default:
            return 0;
    }
}

void DataCharacter::AddPurchaseCount(CharacterType type) {
    switch (type) {
        case CharacterType::Melee:
            ++instance()._meleePurchaseCount;
            break;
        case CharacterType::Ranged:
            ++instance()._rangedPurchaseCount;
            break;
        default:
            break;
    }
}

}  // namespace Game
