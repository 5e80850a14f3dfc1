#pragma once

namespace Content {

// The popup demo: a button opens a popup, whose button opens the stock confirm popup over it; a
// reload button changes scenes through the scene loader. The game runs paused (time scale 0), so
// everything shown runs on real time. Registered as the scene "PopupDemo" (template
// "PopupDemoScene") with its popup template "DemoPopup"; QA scripts use it.
void RegisterPopupDemoScene();

}  // namespace Content
