/*
 * Assembles a ready popup shell: PopupLayout makes the sized panel, and the behaviour and three
 * transitions go onto that same object. The returned pointer is that object, so whatever the
 * caller adds next can reach them with GetComponent.
 */
#include "content/popup/PopupPanel.h"

#include "content/popup/PopupLayout.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"

namespace Content::PopupPanel {

Engine::GameObject* Scaled(Engine::GameObject& templateRoot, const std::string& name, Engine::Vector2 size) {
    Engine::GameObject* panel = PopupLayout::Panel(templateRoot, name, size);
    panel->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionBackground>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionScale>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionFade>();
    return panel;
}

}  // namespace Content::PopupPanel
