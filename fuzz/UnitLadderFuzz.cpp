// A unit ladder file (Units/<kind>.json), read through the assets folder as the game reads it.
#include <cstdint>

#include "FuzzSupport.h"
#include "game/field/character/UnitLadder.h"
#include "engine/resources/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    static const bool s_root = Engine::Resources::SetAssetsRoot(Fuzz::ScratchFolder());
    (void)s_root;
    Fuzz::WriteFile(Fuzz::ScratchFolder() / "Units" / "Fuzz.json", Fuzz::Text(data, size));
    (void)Game::UnitLadder::Load("Units/Fuzz");
    return 0;
}
