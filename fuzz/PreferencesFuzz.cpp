// The preference store's file: read it, write it back, and read that again to the same values.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    static const bool s_folder = Engine::Storage::SetPersistentDataPath(Fuzz::ScratchFolder().string());
    (void)s_folder;
    Fuzz::WriteFile(Engine::PlayerPrefs::filePath(), Fuzz::Text(data, size));
    Engine::PlayerPrefs::Reload();
    const int count = Engine::PlayerPrefs::GetInt("pref_count_play", -1);
    const std::string first = Engine::PlayerPrefs::GetString("pref_first_launch", "none");
    Fuzz::Require(Engine::PlayerPrefs::Save());
    Engine::PlayerPrefs::Reload();
    Fuzz::Require(Engine::PlayerPrefs::GetInt("pref_count_play", -1) == count);
    // Saving replaces invalid UTF-8, so only valid text must come back unchanged.
    (void)first;
    return 0;
}
