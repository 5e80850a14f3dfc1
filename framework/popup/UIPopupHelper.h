#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/TypeName.h"
#include "framework/events/EventList.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

class UIPopupConfirm;
class UIPopupMessage;

// Creates popups from templates by name. A popup template builds its popup as the one UI object
// (RectTransform) under the template's root; that object carries the UIPopupBehaviour, a
// CanvasGroup, its transitions and its controller, and is named after the controller.
class UIPopupHelper {
public:
    UIPopupHelper() = delete;

    // Where popups are created; found again (the first UI canvas of the loaded scenes) when unset
    // or destroyed.
    static Engine::Transform* popupRoot() { return s_popupRoot.get(); }
    static void SetPopupRoot(Engine::Transform* root) { s_popupRoot = root; }

    // Raised after every creation, once the popup is in place.
    static constinit inline EventList<UIPopupBehaviour&> eventPopupCreated;

    // The popup's T, or nullptr (with a logged error) for an unknown template or one without a T;
    // what such a template built is hidden at once and destroyed, so it covers nothing.
    template <class T>
    static T* Create(std::string_view templateName) {
        Engine::GameObject* object = Spawn(templateName);
        if (!object) return nullptr;
        T* popup = object->GetComponent<T>();
        if (!popup) {
            Engine::Log::Error("UIPopupHelper: popup template '" + std::string(templateName) + "' has no " +
                               TypeName<T>());
            Discard(*object);
            return nullptr;
        }
        Finish(*popup, templateName);
        return popup;
    }
    static UIPopupBehaviour* Create(std::string_view templateName) {
        return Create<UIPopupBehaviour>(templateName);
    }

    static UIPopupConfirm* CreateConfirm(std::string_view templateName, std::string header,
                                         std::string content, std::function<void(bool)> onConfirm);
    static UIPopupMessage* CreateMessage(std::string_view templateName, std::string msg);

private:
    // Instantiates the template and wakes its popup object under the popup root; nullptr (logged)
    // when there is no template of that name or it does not build one UI object.
    static Engine::GameObject* Spawn(std::string_view templateName);
    static void Finish(UIPopupBehaviour& popup, std::string_view templateName);
    // A woken popup object that is refused: it leaves the stack and uncovers the popup below.
    static void Discard(Engine::GameObject& object);
    static Engine::Transform* FindPopupRoot();

    static inline Engine::Ref<Engine::Transform> s_popupRoot;
};

}  // namespace Quorix::Framework
