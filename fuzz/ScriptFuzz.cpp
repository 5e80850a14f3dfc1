// An automation script (--script FILE).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    std::string error;
    const auto script = Engine::Script::Parse(std::string(Fuzz::Text(data, size)), "fuzz.txt", error);
    // A script may be refused, but then the parser must say why; a parsed script is not held to an
    // empty error.
    Fuzz::Require(script.has_value() || !error.empty());
    return 0;
}
