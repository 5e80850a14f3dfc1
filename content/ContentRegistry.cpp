#include "content/ContentRegistry.h"

#include "content/demo/AdsDemo.h"
#include "content/demo/DemoScene.h"
#include "content/demo/PopupDemoScene.h"
#include "content/demo/RigDemo.h"
#include "content/popup/PopupTemplates.h"

namespace Content {

void RegisterAll() {
    RegisterDemoScene();
    RegisterAdsDemo();
    RegisterRigDemo();
    RegisterPopupTemplates();
    RegisterPopupDemoScene();
}

}  // namespace Content
