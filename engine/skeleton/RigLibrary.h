#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/RigDescription.h"

namespace Engine {

// The rig descriptions of the unit kinds, read once from assets/Rigs/<kind>.json and shared by every
// skeleton of that kind. Cleared on engine shutdown. Main thread only.
class RigLibrary {
public:
    // A missing or unreadable file logs an error naming it and gives the default rig under that
    // name, so the unit still shows (and the mistake is visible) instead of crashing.
    static std::shared_ptr<const RigDescription> Get(std::string_view kind);
    static std::shared_ptr<const RigDescription> Default();
    static void Clear();
};

}  // namespace Engine
