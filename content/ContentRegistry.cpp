#include "content/ContentRegistry.h"

#include "content/demo/DemoScene.h"
#include "content/demo/PopupDemoScene.h"
#include "content/demo/RigDemo.h"
#include "content/popup/PopupTemplates.h"

namespace Content {

void RegisterAll() {
    RegisterDemoScene();
    RegisterRigDemo();
    RegisterPopupTemplates();
    RegisterPopupDemoScene();
}

}  // namespace Content
