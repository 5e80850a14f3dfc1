/*
 * Registers its own transform as the popup root when it wakes.
 */
#include "framework/popup/UIPopupRootSetter.h"

#include "framework/popup/UIPopupHelper.h"

namespace Quorix::Framework {

void UIPopupRootSetter::Awake() {
    UIPopupHelper::SetPopupRoot(transform());
}

}  // namespace Quorix::Framework
