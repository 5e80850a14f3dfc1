/*
 * Shows one day of the daily reward and turns a press into a claim or skip request. Construct
 * stores the day and builds the picture; UpdateGUI derives the tile's state afresh from the saved
 * claim count and the wait. The tile pays nothing itself: it raises events that DailyReward
 * handles.
 */
#include "game/meta/daily/DailyRewardItem.h"

#include "engine/ui/controls/Button.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/format/UtilsNumber.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/daily/DailyReward.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

void DailyRewardItem::Construct(int dayIndex, const DailyRewardConfig& config) {
    // A negative _dayIndex marks a tile not built yet. Later calls ignore their arguments and only
    // refresh, so no second picture is added under the root.
    if (_dayIndex < 0) {
        _dayIndex = dayIndex;
        _config = config;
        BuildPicture();
    }
    UpdateGUI();
}

void DailyRewardItem::BuildPicture() {
    Engine::Transform* root = _root.get();
    if (!root) return;
    if (_config.IsShowAmount()) {
        const std::string& picture = _config.type() == DailyRewardType::Gem ? _gemPicture : _coinPicture;
        if (picture.empty()) return;  // a tile without pictures shows its day only
        if (Engine::GameObject* go = UITemplate::Instantiate(picture, root))
            if (auto* label = go->GetComponentInChildren<Engine::Text>()) label->SetText(UtilsNumber::Format(_config.amount()));
        return;
    }
    const CharacterTemplate* unit = CharacterManager::Get(_config.characterData());
    // An unknown unit leaves both picture and stats unfilled.
    if (!unit) return;
    if (!unit->config().gui().empty())  // a rung without a menu picture shows its stats only
        if (Engine::GameObject* go = UITemplate::Instantiate(unit->config().gui(), root))
            go->transform()->SetLocalScale({s_characterScale, s_characterScale, s_characterScale});
    if (Engine::Text* text = _txtAttack.get()) text->SetText(UtilsNumber::Format(unit->config().attackDamageFinal()));
    if (Engine::Text* text = _txtHP.get()) text->SetText(UtilsNumber::Format(unit->config().health()));
}

void DailyRewardItem::UpdateGUI() {
    const int d = _dayIndex;
    // With 3 steps claimed c is 3. While waiting, tile 2 is today's and claimed, and tile 3 offers
    // the ad; once ready, tile 3 is today's and claimable, and tiles 0 to 2 are claimed.
    const int c = DataDailyReward::index().value() % DailyReward::dayCount;
    const bool ready = DailyReward::GetTimeRemain() <= 0.f;
    // The tile to claim now, or, while waiting, the one claimed last.
    const bool today = (d == c && ready) || (c == d + 1 && !ready);
    if (Engine::Text* text = _txtDay.get()) text->SetText(today ? "今天" : "Day " + std::to_string(d + 1));
    if (Engine::GameObject* go = _objToday.get()) go->SetActive(today);
    if (Engine::GameObject* go = _objNormal.get()) go->SetActive(!today);
    if (Engine::GameObject* go = _objAds.get()) go->SetActive(!today && d == c);
    if (Engine::GameObject* go = _objClaimed.get()) go->SetActive(d < c);
    if (Engine::GameObject* go = _objClaimable.get()) go->SetActive(today && d >= c);
    // Pressable in just the two states above that lead somewhere, claimable or skippable by ad.
    if (Engine::Button* b = button()) b->SetInteractable((today && d >= c) || (!today && d == c));
}

void DailyRewardItem::Button_OnClick() {
    // Claiming is tested first, and a press in neither state raises no event.
    if (isToday() && !isClaimed())
        eventClaim.Invoke();
    else if (isAds())
        eventSkip.Invoke();
}

}  // namespace Game
