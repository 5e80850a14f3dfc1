#include "content/ContentRegistry.h"

#include "content/demo/DemoScene.h"
#include "content/demo/RigDemo.h"

namespace Content {

void RegisterAll() {
    RegisterDemoScene();
    RegisterRigDemo();
}

}  // namespace Content
