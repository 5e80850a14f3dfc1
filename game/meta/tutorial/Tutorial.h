#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class TutorialCover;
class TutorialFocus;
class TutorialHand;

// The home screen's tutorial: picks the level tutorial of the saved level (none with the developer's
// skip setting) and owns the hint objects, made from their templates under the popup root on first
// use. It also tells what guides the player now, for the automation dump.
class Tutorial : public Quorix::Framework::CachedComponent {
public:
    // The live home screen's tutorial, or nullptr.
    static Tutorial* instance() { return s_instance.get(); }

    // Authored in the template, before the component wakes.
    void SetTutorialLevels(Engine::GameObject* level1, Engine::GameObject* level2) {
        _tutorialLv1 = level1;
        _tutorialLv2 = level2;
    }
    void SetTemplates(std::string cover, std::string tap, std::string swipe, std::string focus) {
        _coverTemplate = std::move(cover);
        _tapTemplate = std::move(tap);
        _swipeTemplate = std::move(swipe);
        _focusTemplate = std::move(focus);
    }

    // The hint objects; nullptr when their template is missing or has not the component.
    TutorialCover* objCover();
    TutorialHand* objTap();
    TutorialHand* objSwipe();
    TutorialFocus* focus();

    // What guides the player now ("level1:drag", "Shop"), empty when nothing does.
    const std::string& current() const { return _current; }
    void SetCurrent(std::string_view current) { _current = current; }

    // Which level tutorial a saved level index runs: 1, 2, or 0 for none.
    static int LevelTutorial(int levelIndex, bool skip);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Made(Engine::Ref<T>& instance, const std::string& templateName);

    static inline Engine::Ref<Tutorial> s_instance;

    Engine::Ref<Engine::GameObject> _tutorialLv1;
    Engine::Ref<Engine::GameObject> _tutorialLv2;
    std::string _coverTemplate, _tapTemplate, _swipeTemplate, _focusTemplate;
    Engine::Ref<TutorialCover> _objCover;
    Engine::Ref<TutorialHand> _objTap;
    Engine::Ref<TutorialHand> _objSwipe;
    Engine::Ref<TutorialFocus> _focus;
    std::string _current;
};

}  // namespace Game
