/*
 * Chooses the home screen's level tutorial at wake and makes the hint objects on demand. The four
 * hint getters share Made, which returns the live object or instantiates its template, and
 * OnDestroy destroys those that were made.
 */
#include "game/meta/tutorial/Tutorial.h"

#include "engine/core/Log.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/meta/tutorial/TutorialCover.h"
#include "game/meta/tutorial/TutorialFocus.h"
#include "game/meta/tutorial/TutorialHand.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

// Indexes count from zero and tutorials from one: index 0 gives 1, index 1 gives 2, any other
// index gives 0. With skip set the result is 0 for every index.
int Tutorial::LevelTutorial(int levelIndex, bool skip) {
    if (skip) return 0;
    return levelIndex == 0 ? 1 : levelIndex == 1 ? 2 : 0;
}

void Tutorial::Awake() {
    s_instance = this;
    const int level = LevelTutorial(DataBattle::index().value(), DataMaster::tutorialSkip().value());
    // Level 0 matches neither test, so both objects are switched off.
    if (Engine::GameObject* go = _tutorialLv1.get()) go->SetActive(level == 1);
    if (Engine::GameObject* go = _tutorialLv2.get()) go->SetActive(level == 2);
}

void Tutorial::OnDestroy() {
    // The hints hang from the popup root, not from the home screen.
    for (Engine::Component* made : {static_cast<Engine::Component*>(_objCover.get()),
                                    static_cast<Engine::Component*>(_objTap.get()),
                                    static_cast<Engine::Component*>(_objSwipe.get()),
                                    static_cast<Engine::Component*>(_focus.get())})
        if (made) Engine::GameObject::Destroy(made->gameObject());
}

// The reference passed in is the cache: it is filled only when the template has the wanted
// component. After a failure it stays empty, so the next call tries again, and callers must be
// ready for nullptr.
template <class T>
T* Tutorial::Made(Engine::Ref<T>& instance, const std::string& templateName) {
    if (T* live = instance.get()) return live;
    Engine::Transform* root = Quorix::Framework::UIPopupHelper::popupRoot();
    Engine::GameObject* go = root ? UITemplate::Instantiate(templateName, root) : nullptr;
    if (!go) return nullptr;
    instance = go->GetComponent<T>();
    if (!instance) {
        Engine::Log::Error("Tutorial: template '" + templateName + "' has no hint component");
        Engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Made hidden, so that asking for a hint does not show it; Show or Focus activates the object
    // later.
    go->SetActive(false);
    return instance.get();
}

TutorialCover* Tutorial::objCover() { return Made(_objCover, _coverTemplate); }
TutorialHand* Tutorial::objTap() { return Made(_objTap, _tapTemplate); }
TutorialHand* Tutorial::objSwipe() { return Made(_objSwipe, _swipeTemplate); }
TutorialFocus* Tutorial::focus() { return Made(_focus, _focusTemplate); }

}  // namespace Game
