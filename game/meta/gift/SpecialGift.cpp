/*
 * Shows the gift's rewards, pays them out after a watched ad and hands a copy to the list popup.
 * Awake hooks up the ad event and the close button, and Start lays out the tiles row by row. The
 * ad outcome arrives in ButtonAdsReward_EventReward, which first changes the stored boosters and
 * balances and then closes the popup, so the later list only displays what has already been paid.
 * The listener ids kept by Awake let OnDestroy undo the hooks.
 */
#include "game/meta/gift/SpecialGift.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/groups/HorizontalLayoutGroup.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCurrency.h"
#include "game/economy/receive/Receive.h"
#include "game/meta/gift/SpecialGiftItem.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

namespace {

// Gap between neighbouring tiles: a full row of four has three gaps, 30 units in all.
constexpr float kRowSpacing = 10.f;

void AddBooster(BoosterType type, int quantity) {
    Quorix::Framework::QValue<int>& stock = DataBooster::Get(type);
    // The stock stops at the maximum and the surplus is dropped: with 3 places left, a gift of 5
    // adds 3.
    stock.SetValue(std::min(DataBooster::s_countMax, stock.value() + quantity));
}

void AddCurrency(Quorix::Framework::QValue<float>& balance, int quantity) {
    balance.SetValue(balance.value() + float(quantity));
}

}  // namespace

void SpecialGift::Awake() {
    _popup = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    if (!_popup) Engine::Log::Error("SpecialGift: '" + name() + "' has no popup");
    if (_buttonAdsReward && _eventReward)
        _rewardListener = _eventReward->Add([this](bool rewarded) { ButtonAdsReward_EventReward(rewarded); });
    Engine::Button* close = _buttonClose.get();
    // The ad listener is already added above, so a popup without a close button can still pay out.
    if (!close) return;
    _closeListener = close->onClick().Add([this] {
        if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) popup->Close();
    });
    Engine::Transform& target = *close->transform();
    target.SetLocalScale({0.f, 0.f, 0.f});
    const float openDuration = _popup ? _popup->openDuration() : 0.f;
    // The button grows from zero scale once the popup's opening and the extra delay have passed:
    // with an opening of 0.25, it starts at 0.55 and is full size at 0.75.
    _tween = Engine::TransformTweens::Scale(target, 1.f, _btnCloseFade)
                 .SetEase(Engine::Ease::Linear)
                 .SetDelay(openDuration + _delayClose)
                 .SetUpdate(true)
                 .SetLink(*close);
}

void SpecialGift::OnDestroy() {
    _tween.Kill();
    if (_buttonAdsReward && _eventReward) _eventReward->Remove(_rewardListener);
    if (Engine::Button* close = _buttonClose.get()) close->onClick().Remove(_closeListener);
}

void SpecialGift::Start() {
    Engine::Transform* row = nullptr;
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        // Six rewards make two rows: indexes 0 to 3 go into Row0, 4 and 5 into Row1.
        if (i % s_giftPerRow == 0) row = NewRow(int(i / s_giftPerRow));
        // No content means no row can be made, so the loop ends after one logged error.
        if (!row) return;
        Engine::GameObject* go = UITemplate::Instantiate(_itemTemplate, row);
        if (auto* item = go ? go->GetComponent<SpecialGiftItem>() : nullptr) item->Construct(_configs[i]);
    }
}

Engine::Transform* SpecialGift::NewRow(int index) {
    Engine::Transform* content = _content.get();
    if (!content) {
        Engine::Log::Error("SpecialGift: '" + name() + "' has no content");
        return nullptr;
    }
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Row" + std::to_string(index), content);
    go->transform()->SetLocalScale({1.f, 1.f, 1.f});
    go->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    auto* layout = go->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    // Tiles keep their own size; the fitter then makes the row as wide as its tiles and gaps,
    // while the height is not fitted and must be set by hand below.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    go->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Engine::RectTransform::From(go->transform())->SetSizeDelta({0.f, _itemHeight});
    return go->transform();
}

void SpecialGift::ButtonAdsReward_EventReward(bool isRewarded) {
    // A failed ad changes nothing; a second paid one pays nothing more.
    if (!isRewarded || _isRewarded) return;
    // Set before paying, so an outcome that arrives again during the grants is turned away.
    _isRewarded = true;
    for (const SpecialGiftConfig& config : _configs) {
        switch (config.id) {
            case SpecialGiftID::Rocket:
                AddBooster(BoosterType::Rocket, config.quantity);
                break;
            case SpecialGiftID::Healing:
                AddBooster(BoosterType::Healing, config.quantity);
                break;
            case SpecialGiftID::Ice:
                AddBooster(BoosterType::Ice, config.quantity);
                break;
            case SpecialGiftID::KnockBack:
                AddBooster(BoosterType::KnockBack, config.quantity);
                break;
            case SpecialGiftID::Gem:
                AddCurrency(DataCurrency::gem(), config.quantity);
                break;
            case SpecialGiftID::Coin:
                AddCurrency(DataCurrency::coin(), config.quantity);
                break;
            case SpecialGiftID::None:
                break;
        }
    }
    Quorix::Framework::UIPopupBehaviour* popup = _popup.get();
    if (!popup) return;
    // The list opens once this popup is gone; the copy outlives it.
    popup->onClosed().Add([configs = _configs, receive = _receive] {
        auto* opened = Quorix::Framework::UIPopupHelper::Create(receive);
        auto* list = opened ? opened->GetComponent<Receive>() : nullptr;
        if (!list) return;
        for (const SpecialGiftConfig& config : configs)
            if (config.id != SpecialGiftID::None) list->AddIcon(config.icon, config.quantity, true);
    });
    // Closed only after the listener is added, or the list could miss the event.
    popup->ForceClose();
}

}  // namespace Game
