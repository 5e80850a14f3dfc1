// A rig description (Rigs/<kind>.json).
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/skeleton/RigDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    // With exceptions off, text that is not JSON yields a discarded value instead of a throw, so
    // FromJson is run on that case too.
    const nlohmann::json document = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    const Engine::RigDescription rig = Engine::RigDescription::FromJson(document, "fuzz");
    (void)rig.FindClip("idle");
    (void)rig.FindSkin("default");
    return 0;
}
