#include "tools/balancesim/CampaignPlayer.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/character/Character.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/field/board/FieldManager.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/home/HomeSpawn.h"

namespace Tools {

using namespace Game;

namespace {

// A full board of top-level units still leaves coins; a purchase loop stops well before this.
constexpr int kPurchaseLimit = 64;

// Seeds of the battles of a campaign, apart from those of a sweep with the same base seed.
std::uint64_t BattleSeed(std::uint64_t seed, int battle) { return seed * 0x9E3779B97F4A7C15ull + 7919u * battle + 1; }

bool Mergeable(const Character& a, const Character& b) {
    const CharacterConfig& x = a.config();
    const CharacterConfig& y = b.config();
    return x.type() == y.type() && x.level() == y.level() && x.level() < CharacterManager::GetCount(x.type()) - 1;
}

}  // namespace

int CampaignPlayer::MergeGreedy() {
    auto* board = Engine::SceneManager::FindObjectOfType<FieldManager>();
    if (!board) return 0;
    int merges = 0;
    for (;;) {
        const auto slots = board->slotPlayer();
        FieldSlot* from = nullptr;
        FieldSlot* to = nullptr;
        int lowest = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            Character* a = slots[i] ? slots[i]->character() : nullptr;
            if (!a) continue;
            for (std::size_t j = i + 1; j < slots.size(); ++j) {
                Character* b = slots[j] ? slots[j]->character() : nullptr;
                if (!b || !Mergeable(*a, *b) || (from && a->config().level() >= lowest)) continue;
                // Melee units stand at the front (top rows), ranged ones at the back: the merged unit
                // keeps its kind's side.
                const bool front = a->config().type() == CharacterType::Melee;
                from = front ? slots[j].get() : slots[i].get();
                to = front ? slots[i].get() : slots[j].get();
                lowest = a->config().level();
            }
        }
        if (!from) return merges;
        board->Merge(from, to);
        ++merges;
    }
}

int CampaignPlayer::Arrange() {
    auto* board = Engine::SceneManager::FindObjectOfType<FieldManager>();
    if (!board) return 0;
    const auto slots = board->slotPlayer();
    std::vector<FieldSlot*> units;
    for (const auto& slot : slots)
        if (slot && slot->character()) units.push_back(slot.get());
    int drops = 0;
    for (FieldSlot* from : units) {
        FieldSlot* to = slots[std::size_t(Engine::Random::Range(0, int(slots.size())))].get();
        Character* moving = from->character();
        Character* there = to ? to->character() : nullptr;
        // Equal units would merge (or, at the top of the ladder, stay as they are).
        if (!to || to == from || !moving ||
            (there && there->config().type() == moving->config().type() &&
             there->config().level() == moving->config().level()))
            continue;
        board->Merge(from, to);
        ++drops;
    }
    return drops;
}

std::uint64_t CampaignPlayer::PlayerSeed(std::uint64_t seed, int player) {
    return seed + std::uint64_t(player) * 0x9E3779B9ull;
}

int CampaignPlayer::BuyAndMerge() {
    auto* spawn = Engine::SceneManager::FindObjectOfType<HomeSpawn>();
    auto* board = Engine::SceneManager::FindObjectOfType<FieldManager>();
    int bought = 0;
    MergeGreedy();
    // The button is pressed while it shows, as a player would: during the guided start only the
    // lesson's free archers of the second level are on offer.
    if (!spawn || !board) return bought;
    for (int i = 0; i < kPurchaseLimit; ++i) {
        UIButtonCurrencyPurchase* purchase = spawn->btnRanged();
        if (!purchase || !purchase->button() || !purchase->gameObject()->activeInHierarchy() ||
            !purchase->isPurchaseable())
            break;
        if (board->IsPlayerFull() && MergeGreedy() == 0) break;
        purchase->button()->onClick().Invoke();
        ++bought;
        MergeGreedy();
    }
    return bought;
}

int CampaignResult::BattlesToReach(int level) const {
    if (level <= 1) return 0;
    for (std::size_t i = 0; i < battles.size(); ++i)
        if (battles[i].levelAfter >= level) return int(i) + 1;
    return 0;
}

int CampaignResult::LongestLoseStreak() const {
    int longest = 0;
    int run = 0;
    for (const CampaignBattle& b : battles) {
        run = b.outcome.win ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

CampaignResult CampaignPlayer::Play(SimWorld& world, int battles, std::uint64_t seed, int stopAtLevel,
                                    const std::function<void(int, int)>& progress) {
    CampaignResult result;
    for (int battle = 0; battle < battles; ++battle) {
        world.LoadHome(BattleSeed(seed, battle));
        BuyAndMerge();
        Arrange();
        CampaignBattle entry;
        entry.level = DataBattle::index().value() + 1;
        if (int(result.boards.size()) < entry.level) result.boards.resize(std::size_t(entry.level), DataField::data());
        // The board of the last level asked for is what was wanted; that battle is the sweep's own.
        if (stopAtLevel > 0 && entry.level >= stopAtLevel) break;
        entry.outcome = world.Fight();
        entry.levelAfter = DataBattle::index().value() + 1;
        entry.coins = DataCurrency::coin().value();
        result.battles.push_back(entry);
        if (progress) progress(battle + 1, battles);
    }
    return result;
}

}  // namespace Tools
