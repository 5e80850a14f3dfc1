#include "framework/popup/UIPopupHelper.h"

#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/UIPopupConfirm.h"
#include "framework/popup/UIPopupMessage.h"

namespace Quorix::Framework {

Engine::Transform* UIPopupHelper::FindPopupRoot() {
    if (!s_popupRoot)
        if (Engine::Canvas* canvas = Engine::SceneManager::FindObjectOfType<Engine::Canvas>())
            s_popupRoot = canvas->transform();
    return s_popupRoot.get();
}

Engine::GameObject* UIPopupHelper::Spawn(std::string_view templateName) {
    using namespace Engine;
    const std::string name(templateName);
    Transform* root = FindPopupRoot();
    if (!root) {
        Log::Error("UIPopupHelper: no canvas to open popup '" + name + "' on");
        return nullptr;
    }
    // A template's root is a plain transform, which a canvas does not draw. The template is built
    // under a held parent, so nothing wakes before its UI object has moved under the popup root:
    // the popup's creation hook then sees its real parent and siblings.
    GameObject* staging = GameObject::Create("PopupStaging");
    staging->Hold();
    GameObject* popup = nullptr;
    if (GameObject* holder = Templates::Instantiate(templateName, staging->transform())) {
        Transform* built =
            holder->transform()->childCount() == 1 ? holder->transform()->GetChild(0) : nullptr;
        if (RectTransform::From(built))
            popup = built->gameObject();
        else
            Log::Error("UIPopupHelper: popup template '" + name +
                       "' must build exactly one UI object under its root");
    }
    if (popup) popup->transform()->SetParent(root, false);
    GameObject::Destroy(staging);
    return popup;
}

void UIPopupHelper::Discard(Engine::GameObject& object) {
    object.SetActive(false);  // drawn and hit by nothing for the rest of the frame
    Engine::GameObject::Destroy(&object);
}

void UIPopupHelper::Finish(UIPopupBehaviour& popup, std::string_view templateName) {
    popup._templateName = templateName;
    popup.transform()->SetAsLastSibling();
    eventPopupCreated.Invoke(popup);
}

UIPopupConfirm* UIPopupHelper::CreateConfirm(std::string_view templateName, std::string header,
                                             std::string content, std::function<void(bool)> onConfirm) {
    UIPopupConfirm* popup = Create<UIPopupConfirm>(templateName);
    if (popup) popup->Construct(std::move(header), std::move(content), std::move(onConfirm));
    return popup;
}

UIPopupMessage* UIPopupHelper::CreateMessage(std::string_view templateName, std::string msg) {
    UIPopupMessage* popup = Create<UIPopupMessage>(templateName);
    if (popup) popup->Construct(std::move(msg));
    return popup;
}

}  // namespace Quorix::Framework
