#pragma once

#include <functional>
#include <string>

#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "framework/data/QValue.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/CharacterType.h"

namespace Engine {
class Text;
}

namespace Game {

class EventFieldCapacity;
struct EventFieldChanged;
class FieldManager;
class UIButtonCurrencyPurchase;

// The spawn panel of the home screen: buys a ranged unit for coins and, when coins are short, grants
// units for a rewarded ad (two, or four with the extra offer after two lost battles). An ad never
// grants more units than the board has free slots, and its button says how many it will place, so
// no unit the player watched for is lost. Only coin purchases raise the price. The panel hides while
// the board is full.
class HomeSpawn : public Quorix::Framework::CachedComponent {
public:
    // Ad grants per offer.
    static constexpr int s_adsCount = 2;
    static constexpr int s_adsExtraCount = 4;
    // Battles lost in a row from which the extra offer replaces the plain one.
    static constexpr int s_loseStreakExtra = 2;

    // Authored in the template, before the component wakes. The rewarded-ad buttons live in the
    // service layer, which the game cannot include: the template hands over each button (to show or
    // hide it) and its reward event.
    void SetObjRoot(Engine::GameObject* root) { _objRoot = root; }
    // The button asks this panel before it spends (see CanSell).
    void SetBtnRanged(UIButtonCurrencyPurchase* button);
    void SetBtnRangedAds(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnRangedAds = button;
        _eventRewardAds = eventReward;
    }
    void SetBtnRangedAdsExtra(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnRangedAdsExtra = button;
        _eventRewardAdsExtra = eventReward;
    }
    // The board whose free slots bound the ad grants; without one the full offer is granted.
    void SetField(FieldManager* field);
    // The ad buttons' captions of how many units they place ("+2 ARCHERS").
    void SetTxtRangedAds(Engine::Text* ads, Engine::Text* adsExtra) {
        _txtRangedAds = ads;
        _txtRangedAdsExtra = adsExtra;
    }

    Engine::GameObject* objRoot() const { return _objRoot.get(); }
    UIButtonCurrencyPurchase* btnRanged() const { return _btnRanged.get(); }
    Quorix::Framework::UIButtonBase* btnRangedAds() const { return _btnRangedAds.get(); }
    Quorix::Framework::UIButtonBase* btnRangedAdsExtra() const { return _btnRangedAdsExtra.get(); }

    // The tutorial sells one fixed way: the purchase button only, and this component stops acting;
    // the tutorial places the units it sells, and `canSell` says when it would place one.
    void SetupForTutorial(std::function<bool()> canSell = {});
    // Whether a press of the purchase button would place a unit now: this panel places one while it
    // acts and the board has a free slot; during the tutorial, the tutorial's own check decides.
    bool CanSell() const;
    // Which offer shows: the purchase while coins cover it, else the ad offer for the lose streak.
    void UpdateGUI();

    // Units an ad offer of `offer` places now: the offer, or the free slots when fewer.
    int GetAdsGrant(int offer) const;
    // "+1 ARCHER", "+4 ARCHERS".
    static std::string GrantLabel(int units);

    void SpawnCharacter(CharacterType type);
    void SpawnCharacterAds(CharacterType type);
    void SpawnCharacterAdsExtra(CharacterType type);

    void BtnRanged_EventPurchase(bool isPurchased);
    void BtnRangedAds_EventReward(bool isRewarded);
    void BtnRangedAdsExtra_EventReward(bool isRewarded);
    // No button of this panel sells melee units; other screens may call these.
    void BtnMelee_EventPurchase(bool isPurchased);
    void BtnMeleeAds_EventReward(bool isRewarded);
    void BtnMeleeAdsExtra_EventReward(bool isRewarded);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Purchase(CharacterType type, bool isPurchased);
    void Post(CharacterType type, int count);
    void StaticBus_FieldCapacity(const EventFieldCapacity& e);
    void StaticBus_FieldChanged(const EventFieldChanged& e);
    void UpdateGrantLabels();
    void Coin_EventValueChanged(const float& value);
    static void SetShown(Quorix::Framework::UIButtonBase* button, bool shown);

    Engine::Ref<Engine::GameObject> _objRoot;
    Engine::Ref<UIButtonCurrencyPurchase> _btnRanged;
    Engine::Ref<Quorix::Framework::UIButtonBase> _btnRangedAds;
    Engine::Ref<Quorix::Framework::UIButtonBase> _btnRangedAdsExtra;
    Engine::Ref<FieldManager> _field;
    Engine::Ref<Engine::Text> _txtRangedAds;
    Engine::Ref<Engine::Text> _txtRangedAdsExtra;
    // The buttons' own lists; read only while the buttons live.
    Engine::ListenerList<bool>* _eventRewardAds = nullptr;
    Engine::ListenerList<bool>* _eventRewardAdsExtra = nullptr;
    int _rewardAdsListener = 0;
    int _rewardAdsExtraListener = 0;
    bool _purchaseSubscribed = false;
    std::function<bool()> _tutorialCanSell;
    // The balance subscribed to: a torn-down world forgets its blocks before its objects go.
    Quorix::Framework::QValue<float>* _coin = nullptr;
};

}  // namespace Game
