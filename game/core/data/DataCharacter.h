#pragma once

#include <vector>

#include "framework/data/QDataBlock.h"
#include "game/core/types/CharacterType.h"

namespace Game {

// Which unit levels the player has reached, and how many units of each kind were bought (the price
// grows with it). Only Melee and Ranged have either; other kinds read as nothing and writes to them
// are ignored.
class DataCharacter final : public Quorix::Framework::QDataBlock<DataCharacter> {
public:
    // More purchases than any play makes; keeps the count and its price far from overflowing.
    static constexpr int s_purchaseCountMax = 1'000'000;

    static std::vector<bool>& meleeUnlockState() { return instance()._meleeUnlockState; }
    static std::vector<bool>& rangedUnlockState() { return instance()._rangedUnlockState; }
    static int meleePurchaseCount() { return instance()._meleePurchaseCount; }
    static void SetMeleePurchaseCount(int value) { instance()._meleePurchaseCount = value; }
    static int rangedPurchaseCount() { return instance()._rangedPurchaseCount; }
    static void SetRangedPurchaseCount(int value) { instance()._rangedPurchaseCount = value; }

    // The unlock list of the kind; nullptr for any other kind.
    static std::vector<bool>* GetUnlockState(CharacterType type);
    // Both grow the list with locked entries up to `level` first. A negative level reads as locked and
    // is not written.
    static bool GetUnlockState(CharacterType type, int level);
    static void SetUnlockState(CharacterType type, int level, bool isUnlocked);

    static int GetPurchaseCount(CharacterType type);
    static void AddPurchaseCount(CharacterType type);

    template <class V>
    void Fields(V& v) {
        v("_meleeUnlockState", _meleeUnlockState);
        v("_rangedUnlockState", _rangedUnlockState);
        v("_meleePurchaseCount", _meleePurchaseCount);
        v("_rangedPurchaseCount", _rangedPurchaseCount);
    }

protected:
    // The first level of each kind is always unlocked, whatever the file says; a purchase count no
    // play gives (negative, past s_purchaseCountMax) is mended.
    void Init() override;

private:
    // The list grown to hold `level`; nullptr for kinds without a ladder or a negative level.
    static std::vector<bool>* Reach(CharacterType type, int level);

    std::vector<bool> _meleeUnlockState;
    std::vector<bool> _rangedUnlockState;
    int _meleePurchaseCount = 0;
    int _rangedPurchaseCount = 0;
};

}  // namespace Game
