/*
 * Draws one mission as a list row and handles its two working buttons. Construct stores the config
 * and calls UpdateGUI, which derives texts, progress bar, visible buttons and list position from
 * the config and its saved data. Collecting changes that data and then runs UpdateGUI again, so
 * the row has a single drawing path. The go button draws nothing: it closes the popup and leaves
 * the follow-up to a close callback.
 */
#include "game/meta/mission/MissionItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/core/data/DataMission.h"
#include "game/core/events/meta/EventSpecialGiftShow.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/MissionConfig.h"
#include "game/economy/spread/CurrencyPayout.h"
#include "game/meta/home/Home.h"
#include "game/ui/group/UIGroup.h"

namespace Game {

namespace {
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void MissionItem::Awake() {
    if (Engine::Button* b = _buttonCollect.get())
        _collectListener = b->onClick().Add([this] { ButtonCollect_OnClick(); });
    if (Engine::Button* b = _buttonOnGoing.get())
        _goListener = b->onClick().Add([this] { ButtonOnGoing_OnClick(); });
}

void MissionItem::OnDestroy() {
    if (Engine::Button* b = _buttonCollect.get()) b->onClick().Remove(_collectListener);
    if (Engine::Button* b = _buttonOnGoing.get()) b->onClick().Remove(_goListener);
}

void MissionItem::Construct(const MissionConfig& config) {
    _config = &config;
    UpdateGUI();
}

void MissionItem::UpdateGUI() {
    if (!_config) return;
    const MissionData& data = _config->data();
    const int condition = _config->condition();
    // Progress can run past the condition, so it is clamped for display: 7 of 5 shows "5/5" and a
    // full bar, 2 of 5 shows "2/5" and a fill of 0.4. std::clamp needs a condition that is not
    // negative.
    const int shown = std::clamp(data.conditionCount(), 0, condition);
    if (Engine::Text* text = _textDescription.get()) text->SetText(_config->description());
    if (Engine::Text* text = _textProgress.get())
        text->SetText(std::to_string(shown) + "/" + std::to_string(condition));
    if (Engine::Image* fill = _imgFill.get())
        fill->SetFillAmount(condition > 0 ? float(shown) / float(condition) : 0.f);
    if (Engine::Text* text = _textRewardValue.get())
        text->SetText(std::string("x").append(UtilsNumber::Format(_config->rewardCount())));

    const bool claimed = data.isClaimed();
    const bool claimable = _config->isReadyToClaim();
    SetShown(_imgBox.get(), !claimed);
    SetShown(_buttonOnGoing ? _buttonOnGoing->gameObject() : nullptr, !claimable && !claimed);
    SetShown(_buttonCollect ? _buttonCollect->gameObject() : nullptr, claimable);
    SetShown(_goClaimed.get(), claimed);
    SetShown(_buttonClaimed ? _buttonClaimed->gameObject() : nullptr, claimed);
    // A row still in progress keeps its place. Each claimable row moves to the very front, so of
    // two claimable rows the one refreshed later stands above the other.
    if (claimable)
        cachedTransform()->SetAsFirstSibling();
    else if (claimed)
        cachedTransform()->SetAsLastSibling();
}

void MissionItem::ButtonCollect_OnClick() {
    if (!_config || !_config->isReadyToClaim()) return;
    // The claim is recorded and saved before the gems are paid, so no payout happens for a mission
    // the data still holds as unclaimed. UpdateGUI comes last because it reads the claimed state.
    _config->data().Claim();
    DataMission::Save();
    const Engine::Transform* target = _target.get();
    CurrencyPayout::Pay(CurrencyType::Gem, _config->rewardCount(),
                        target ? target->position() : cachedTransform()->position());
    UpdateGUI();
}

void MissionItem::ButtonOnGoing_OnClick() {
    auto* popup = GetComponentInParent<Quorix::Framework::UIPopupBehaviour>();
    // Once: a second press while the popup closes would start the battle twice.
    if (!_config || !popup || popup->phase() != Quorix::Framework::UIPopupBehaviour::Phase::Shown) return;
    const bool isAds = _config->type() == MissionType::Watch_Ads;
    // The callback may run when this row is already gone with its popup, so it captures the ad
    // flag by value and not the row. It must be added before Close is called.
    popup->onClosed().Add([isAds] {
        if (isAds)
            Quorix::Framework::StaticBus<EventSpecialGiftShow>::Post(EventSpecialGiftShow());
        else if (Home* home = Home::instance())
            home->BtnBattle_OnClick();
    });
    popup->Close();
}

}  // namespace Game
