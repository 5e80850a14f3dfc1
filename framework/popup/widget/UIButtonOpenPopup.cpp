/*
 * Creates the popup, then tells the event's listeners first and the subclass hook second; a failed
 * creation reaches neither.
 */
#include "framework/popup/widget/UIButtonOpenPopup.h"

#include "framework/popup/UIPopupHelper.h"

namespace Quorix::Framework {

UIPopupBehaviour* UIButtonOpenPopup::SpawnPopup() {
    UIPopupBehaviour* popup = UIPopupHelper::Create(_popup);
    if (!popup) return nullptr;
    eventSpawnPopup.Invoke(*popup);
    HandleSpawnPopup(*popup);
    return popup;
}

}  // namespace Quorix::Framework
