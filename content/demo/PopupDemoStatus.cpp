/*
 * Remembers the frame at which it awoke and polls the popup count each Update, rebuilding the text
 * only when the count differs from the one shown; starting at -1 forces the first write.
 */
#include "content/demo/PopupDemoStatus.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Content {

void PopupDemoStatus::Awake() {
    _loadedAtFrame = Engine::Time::frameCount();
}

void PopupDemoStatus::Update() {
    const int popups = Quorix::Framework::UIPopupBehaviour::popupCount();
    if (popups != _shownPopups) Refresh(popups);
}

void PopupDemoStatus::Refresh(int popups) {
    _shownPopups = popups;
    if (Engine::Text* label = _label.get())
        label->SetText("Scene loaded at frame " + std::to_string(_loadedAtFrame) +
                       "\nPopups open: " + std::to_string(popups));
}

}  // namespace Content
