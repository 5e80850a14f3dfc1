#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class EventFieldChanged;
class EventFieldMerge;
struct EventBattleInit;
class FieldManager;
class HomeSpawn;
class Tutorial;
class UIButtonCurrencyPurchase;

// A level tutorial's steps: on the second level first a tap on the spawn button, free here, until a
// pair of equal units stands ready; then a swipe over the board that waits for one drag; then a tap
// on the battle button that waits for the battle (however it is started). The cover lets through
// only the spawn button, the board or the battle button in turn, and the spawn button is hidden
// outside its step, so nothing else can change the board. While a popup is open the hints step aside and come back when it closes. A step whose
// action cannot be done (no drag left to do) is passed at once: the player is never stuck.
class TutorialLevel : public Quorix::Framework::CachedComponent {
public:
    enum class Step { None, Buy, Drag, Battle, Done };

    // Where the free units of the buy step go, in turn while free: the centre column, behind the
    // starting archer (archers placed off to the side lose the second level); then any free slot.
    static constexpr int s_buySlots[] = {12, 7};
    // Canvas margin around the board's slots that the drag step leaves clear.
    static constexpr float s_boardMargin = 95.f;

    // Authored in the template, before the component starts.
    void SetBtnBattle(Engine::Button* button) { _btnBattle = button; }
    void SetHomeSpawn(HomeSpawn* homeSpawn);
    void SetField(FieldManager* field);

    Step step() const { return _step; }
    // "buy", "drag", "battle", "done", "none".
    static std::string_view StepName(Step step);
    // The drag the swipe shows: from and to slot indexes of the player's board; false when none.
    virtual bool FindDrag(int& from, int& to) const = 0;

protected:
    // 1 or 2: names the step in the dump.
    virtual int levelNumber() const = 0;
    // Whether a board change ends the drag step (`merged`: it was a merge).
    virtual bool DragDone(bool merged) const = 0;
    // Whether the buy step runs now: the board wants more units for the lesson.
    virtual bool NeedsBuy() const { return false; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    FieldManager* field() const { return _field.get(); }
    // The first pair of equal units (from the later slot onto the earlier); false when none.
    bool FindPair(int& from, int& to) const;
    // The first unit and the free slot nearest to it; false without either.
    bool FindMove(int& from, int& to) const;
    bool HasFreeSlot() const;

private:
    void Enter(Step step);
    // The first step after the buy step, or the battle when no drag is left.
    Step NextAfterBuy() const;
    void ShowSpawnButton(bool shown);
    void BtnRanged_EventPurchase(bool isPurchased);
    void ShowHints();
    void HideHints();
    // Canvas centre of the player's slot `index`.
    Engine::Vector2 SlotPoint(int index) const;
    Engine::Rect BoardRect() const;
    void StaticBus_FieldChanged(const EventFieldChanged& e);
    void StaticBus_FieldMerge(const EventFieldMerge& e);
    void StaticBus_BattleInit(const EventBattleInit& e);
    void UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup);

    Engine::Ref<Engine::Button> _btnBattle;
    Engine::Ref<HomeSpawn> _homeSpawn;
    Engine::Ref<FieldManager> _field;
    Engine::Ref<Tutorial> _tutorial;
    Engine::Ref<UIButtonCurrencyPurchase> _btnRanged;
    Step _step = Step::None;
    bool _merged = false;
    int _popupsOpen = 0;
};

}  // namespace Game
