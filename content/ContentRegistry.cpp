#include "content/ContentRegistry.h"

#include "content/demo/DemoScene.h"

namespace Content {

void RegisterAll() { RegisterDemoScene(); }

}  // namespace Content
