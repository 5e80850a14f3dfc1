/*
 * Drives a guided lesson as a state machine over the player's board. Update enters the first step
 * and then refreshes the cover and hands every frame, while board changes and the battle event
 * move the lesson on through Enter, which sets up the buttons for each step. Subclasses decide
 * which drag to show, when it counts as done and whether units must be bought first. Open popups
 * are counted, and they suppress the hints without stopping the steps.
 */
#include "game/meta/tutorial/TutorialLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/core/events/field/EventFieldMerge.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/field/board/FieldManager.h"
#include "game/battle/character/Character.h"
#include "game/field/board/FieldSlot.h"
#include "game/meta/home/HomeSpawn.h"
#include "game/meta/tutorial/Tutorial.h"
#include "game/meta/tutorial/TutorialCover.h"
#include "game/meta/tutorial/TutorialHand.h"

namespace Game {

using Quorix::Framework::StaticBus;
using Quorix::Framework::UIPopupHelper;

namespace {

// The unit on the player's slot `index`; nullptr for an empty slot or one off the board.
const Character* UnitOn(const FieldManager* board, std::size_t index) {
    if (!board || index >= board->slotPlayer().size()) return nullptr;
    const FieldSlot* slot = board->slotPlayer()[index].get();
    return slot ? slot->character() : nullptr;
}

}  // namespace

std::string_view TutorialLevel::StepName(Step step) {
    switch (step) {
        case Step::Buy: return "buy";
        case Step::Drag: return "drag";
        case Step::Battle: return "battle";
        case Step::Done: return "done";
        default: return "none";
    }
}

void TutorialLevel::SetHomeSpawn(HomeSpawn* homeSpawn) { _homeSpawn = homeSpawn; }

void TutorialLevel::SetField(FieldManager* field) { _field = field; }

void TutorialLevel::Start() {
    _tutorial = GetComponentInParent<Tutorial>(true);
    if (HomeSpawn* spawn = _homeSpawn.get()) {
        // The callback answers true only in the buy step with a free slot. It goes through a Ref,
        // so it answers false once this component is gone.
        spawn->SetupForTutorial([self = Engine::Ref<TutorialLevel>(this)] {
            const TutorialLevel* live = self.get();
            return live && live->_step == Step::Buy && live->HasFreeSlot();
        });
        // Fetched before the subscription and the ShowSpawnButton call below, since both do
        // nothing without it.
        _btnRanged = spawn->btnRanged();
    }
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get())
        ranged->eventPurchase.Subscribe(this, &TutorialLevel::BtnRanged_EventPurchase);
    ShowSpawnButton(false);
    // Stays off until Enter reaches the battle step, so the earlier steps cannot be skipped with
    // this button.
    if (Engine::Button* battle = _btnBattle.get()) battle->SetInteractable(false);
    StaticBus<EventFieldChanged>::Subscribe(this, &TutorialLevel::StaticBus_FieldChanged);
    StaticBus<EventFieldMerge>::Subscribe(this, &TutorialLevel::StaticBus_FieldMerge);
    StaticBus<EventBattleInit>::Subscribe(this, &TutorialLevel::StaticBus_BattleInit);
    UIPopupHelper::eventPopupCreated.Subscribe(this, &TutorialLevel::UIPopupHelper_EventPopupCreated);
}

void TutorialLevel::OnDestroy() {
    StaticBus<EventFieldChanged>::Unsubscribe(this, &TutorialLevel::StaticBus_FieldChanged);
    StaticBus<EventFieldMerge>::Unsubscribe(this, &TutorialLevel::StaticBus_FieldMerge);
    StaticBus<EventBattleInit>::Unsubscribe(this, &TutorialLevel::StaticBus_BattleInit);
    UIPopupHelper::eventPopupCreated.Unsubscribe(this, &TutorialLevel::UIPopupHelper_EventPopupCreated);
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get())
        ranged->eventPurchase.Unsubscribe(this, &TutorialLevel::BtnRanged_EventPurchase);
}

TutorialLevel::Step TutorialLevel::NextAfterBuy() const {
    int from = -1, to = -1;
    // Only the result matters here; ShowHints looks the slots up again when it draws the swipe.
    return FindDrag(from, to) ? Step::Drag : Step::Battle;
}

void TutorialLevel::ShowSpawnButton(bool shown) {
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get()) ranged->gameObject()->SetActive(shown);
}

void TutorialLevel::BtnRanged_EventPurchase(bool isPurchased) {
    // A failed purchase, or one that arrives after the step has moved on, spawns nothing.
    if (_step != Step::Buy || !isPurchased) return;
    int slot = EventFieldSpawn::s_anySlot;
    // Takes the first preferred slot without a unit: with 12 occupied and 7 free the unit goes to
    // 7, and with both occupied s_anySlot remains.
    for (int preferred : s_buySlots)
        if (slot == EventFieldSpawn::s_anySlot && !UnitOn(_field.get(), std::size_t(preferred))) slot = preferred;
    // The step does not advance here; StaticBus_FieldChanged does that once NeedsBuy turns false.
    StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(CharacterType::Ranged, 0), slot));
}

void TutorialLevel::Update() {
    // The first frame: the board has placed its starting units during the scene's first steps.
    if (_step == Step::None) Enter(NeedsBuy() ? Step::Buy : Step::Drag);
    // Done is left out, so the hints hidden on entering it are not drawn again.
    if (_step == Step::Buy || _step == Step::Drag || _step == Step::Battle) ShowHints();
}

void TutorialLevel::Enter(Step step) {
    _step = step;
    // A merge noted during an earlier step must not count towards the new one.
    _merged = false;
    ShowSpawnButton(step == Step::Buy);
    // Only the buy step sells, and for free: the lesson never waits on the player's coins. Priced
    // here, after every first frame, so the spawn panel's own pricing comes before it.
    if (UIButtonCurrencyPurchase* ranged = _btnRanged.get(); ranged && step == Step::Buy)
        ranged->Construct(CurrencyType::Coin, 0.f);
    if (step == Step::Battle)
        if (Engine::Button* battle = _btnBattle.get()) battle->SetInteractable(true);
    // The second level's buy step is reported as "level2:buy", and Done as an empty string.
    if (Tutorial* tutorial = _tutorial.get())
        tutorial->SetCurrent(step == Step::Done ? std::string()
                                                : "level" + std::to_string(levelNumber()) + ":" +
                                                      std::string(StepName(step)));
    if (step == Step::Done) HideHints();
}

void TutorialLevel::ShowHints() {
    Tutorial* tutorial = _tutorial.get();
    if (!tutorial) return;
    int from = -1, to = -1;
    // A full board takes no more units: the buy step is passed.
    if (_step == Step::Buy && !HasFreeSlot()) Enter(NextAfterBuy());
    // This call also fills the slot indexes the swipe needs below. It follows the buy check
    // because that check may have just entered the drag step in this same frame.
    if (_step == Step::Drag && !FindDrag(from, to)) {
        // Nothing left to drag: the lesson cannot be done, so it is passed.
        Enter(Step::Battle);
    }
    TutorialCover* cover = tutorial->objCover();
    TutorialHand* tap = tutorial->objTap();
    TutorialHand* swipe = tutorial->objSwipe();
    // Checked after the step changes above, so a step can still be passed behind a popup; only the
    // drawing waits.
    if (_popupsOpen > 0) {
        HideHints();
        return;
    }
    if (_step == Step::Drag) {
        if (tap) tap->Hide();
        if (cover) cover->Show(BoardRect());
        // Safe to repeat each frame, as the hand restarts its slide only when an end point changes
        // or it was hidden.
        if (swipe) swipe->Swipe(SlotPoint(from), SlotPoint(to));
        return;
    }
    Engine::Component* control = _step == Step::Buy ? static_cast<Engine::Component*>(_btnRanged.get())
                                                     : static_cast<Engine::Component*>(_btnBattle.get());
    auto* rect = control ? Engine::RectTransform::From(control->transform()) : nullptr;
    if (swipe) swipe->Hide();
    // A hole over a control that is missing or inactive would leave the player nothing to press,
    // so the cover goes away as well.
    if (!rect || !control->gameObject()->activeInHierarchy()) {
        HideHints();
        return;
    }
    // Read again each frame so that the hole follows a control that moves or resizes.
    Engine::Rect hole = rect->canvasRect();
    if (cover) cover->Show(hole);
    // Tap resets the bob's time, so calling it every frame would freeze the hand at the top of its
    // motion.
    if (tap && (!tap->isShown() || tap->target() != rect)) tap->Tap(rect);
}

// Leaves the step untouched, so the next ShowHints can bring everything back.
void TutorialLevel::HideHints() {
    Tutorial* tutorial = _tutorial.get();
    if (!tutorial) return;
    for (TutorialHand* hand : {tutorial->objTap(), tutorial->objSwipe()})
        if (hand) hand->Hide();
    if (TutorialCover* cover = tutorial->objCover()) cover->Hide();
}

bool TutorialLevel::FindPair(int& from, int& to) const {
    const FieldManager* board = _field.get();
    if (!board) return false;
    const std::size_t count = board->slotPlayer().size();
    for (std::size_t i = 0; i < count; ++i) {
        const Character* a = UnitOn(board, i);
        if (!a) continue;
        // Starting at i + 1 tests each pair once and never a unit against itself. Equal units on
        // slots 2, 7 and 12 give a drag from 7 to 2.
        for (std::size_t j = i + 1; j < count; ++j) {
            const Character* b = UnitOn(board, j);
            if (b && a->config().type() == b->config().type() && a->config().level() == b->config().level()) {
                from = int(j);
                to = int(i);
                return true;
            }
        }
    }
    return false;
}

bool TutorialLevel::HasFreeSlot() const {
    const FieldManager* board = _field.get();
    return board && board->GetPlayerEmptyCount() > 0;
}

bool TutorialLevel::FindMove(int& from, int& to) const {
    const FieldManager* board = _field.get();
    if (!board) return false;
    const int count = int(board->slotPlayer().size());
    // The -1 also serves as the "not found yet" mark that keeps the search loop going.
    from = -1;
    for (int i = 0; i < count && from < 0; ++i)
        if (UnitOn(board, std::size_t(i))) from = i;
    if (from < 0) return false;
    const Engine::Vector2 at = SlotPoint(from);
    float best = 0.f;
    to = -1;
    for (int i = 0; i < count; ++i) {
        if (UnitOn(board, std::size_t(i))) continue;
        const Engine::Vector2 d = SlotPoint(i) - at;
        // Squared distance is enough for comparing and needs no root. Distances are in canvas
        // space, so "nearest" means nearest as the player sees it.
        const float distance = d.x * d.x + d.y * d.y;
        // The first free slot is taken whatever the value of best; on a tie the lower index stays.
        if (to < 0 || distance < best) {
            to = i;
            best = distance;
        }
    }
    return to >= 0;
}

Engine::Vector2 TutorialLevel::SlotPoint(int index) const {
    const FieldManager* board = _field.get();
    const Engine::Camera* camera = Engine::Camera::main();
    if (!board || !camera || index < 0 || index >= int(board->slotPlayer().size())) return {};
    const FieldSlot* slot = board->slotPlayer()[std::size_t(index)].get();
    if (!slot) return {};
    // Projects the slot from the world to the screen and then to the canvas, the space the cover
    // and hands work in.
    return Engine::Canvas::ScreenToCanvasPoint(camera->WorldToScreenPoint(slot->transform()->position()).xy());
}

Engine::Rect TutorialLevel::BoardRect() const {
    const FieldManager* board = _field.get();
    if (!board || board->slotPlayer().empty()) return {};
    // Slot 0 seeds both corners, so the loop starts at 1 and the box never includes a point that
    // is not a slot's.
    Engine::Vector2 lo = SlotPoint(0), hi = lo;
    for (int i = 1; i < int(board->slotPlayer().size()); ++i) {
        const Engine::Vector2 p = SlotPoint(i);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // The margin is added on both sides: slots spanning x from 100 to 300 give a left edge of 5
    // and a width of 390.
    return {lo.x - s_boardMargin, lo.y - s_boardMargin, hi.x - lo.x + 2.f * s_boardMargin,
            hi.y - lo.y + 2.f * s_boardMargin};
}

// Only remembered here; the next EventFieldChanged uses it, so a merge has to be posted before its
// board change to count.
void TutorialLevel::StaticBus_FieldMerge(const EventFieldMerge&) { _merged = true; }

void TutorialLevel::StaticBus_FieldChanged(const EventFieldChanged&) {
    // One change ends at most one step: the change that completes the buy step is not also tested
    // as a drag.
    if (_step == Step::Buy && !NeedsBuy()) Enter(NextAfterBuy());
    else if (_step == Step::Drag && DragDone(_merged)) Enter(Step::Battle);
    // Cleared after every change, so a merge counts for a single board change and a later plain
    // move is not taken for one.
    _merged = false;
}

// Ends the lesson from any step, not just the battle step.
void TutorialLevel::StaticBus_BattleInit(const EventBattleInit&) { Enter(Step::Done); }

void TutorialLevel::UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup) {
    // A count rather than a flag, because popups can overlap: with two open, closing one leaves 1
    // and the hints stay hidden.
    ++_popupsOpen;
    // Hides at once instead of waiting for the next Update.
    HideHints();
    popup.onClosed().Add([self = Engine::Ref<TutorialLevel>(this)] {
        // The popup may close after this component is gone, hence the Ref; the clamp keeps the
        // count from going below zero.
        if (TutorialLevel* live = self.get()) live->_popupsOpen = std::max(live->_popupsOpen - 1, 0);
    });
}

}  // namespace Game
