#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"
#include "game/meta/tutorial/TutorialID.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
template <class T>
class QValue;
}  // namespace Quorix::Framework

namespace Game {

struct EventBattleStart;
struct EventTutorialBox;
struct EventTutorialBuyBooster;
struct EventTutorialDailyMission;
struct EventTutorialFocusStop;
class Tutorial;

// The home screen's one-time hints: the mission button when a mission first becomes claimable, the
// gift box when it first becomes openable, the shop button when the player first has 100 gems. They
// queue in arrival order and show one at a time, never while a popup is open or once the battle has
// started; pressing the highlighted control (EventTutorialFocusStop) marks the hint done in the
// saved tutorial block, so it never comes back. A hint whose control is not on the screen is dropped
// from the queue unshown (its event may queue it again).
class TutorialFocusItem : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_shopGems = 100.f;
    // The frame stands a little wider than the control.
    static constexpr float s_sizeFactor = 1.1f;

    // Authored in the template, before the component wakes; any may be missing.
    void SetTargets(Engine::RectTransform* mission, Engine::RectTransform* box, Engine::RectTransform* shop) {
        _mission = mission;
        _box = box;
        _shop = shop;
    }
    void SetTutorial(Tutorial* tutorial) { _tutorial = tutorial; }

    TutorialID now() const { return _now; }
    const std::deque<TutorialID>& stackTutorial() const { return _stackTutorial; }
    // The control a hint highlights, or nullptr.
    Engine::RectTransform* Target(TutorialID id) const;
    // The saved flag a hint sets when done.
    static Quorix::Framework::QValue<bool>& DoneFlag(TutorialID id);
    static const char* Name(TutorialID id);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Queue(TutorialID id);
    void Gem_EventValueChanged(const float& gems);
    void StaticBus_TutorialBox(const EventTutorialBox&);
    void StaticBus_TutorialDailyMission(const EventTutorialDailyMission&);
    void StaticBus_TutorialBuyBooster(const EventTutorialBuyBooster&);
    void StaticBus_TutorialFocusStop(const EventTutorialFocusStop&);
    void StaticBus_BattleStart(const EventBattleStart&);
    void UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup);

    Engine::Ref<Engine::RectTransform> _mission;
    Engine::Ref<Engine::RectTransform> _box;
    Engine::Ref<Engine::RectTransform> _shop;
    Engine::Ref<Tutorial> _tutorial;
    TutorialID _now = TutorialID::None;
    std::deque<TutorialID> _stackTutorial;
    int _popupsOpen = 0;
    bool _running = false;
    bool _battleStarted = false;
    // The balance subscribed to: a torn-down world forgets its blocks before its objects go.
    Quorix::Framework::QValue<float>* _gem = nullptr;
};

}  // namespace Game
