#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

class AudioClip;

// The game's sounds by name, made from the recipes in assets/Audio/<name>.json on first use and
// shared from then on. Loading reads the recipe and so the length; the samples are synthesised on a
// worker thread when sound can play, and never in headless runs (see AudioClip). A missing or broken recipe logs one error naming its file and gives silence of
// the recipe's declared length (0.1 s when unknown), so callers never handle a missing clip. Engine
// shutdown empties the cache. Main thread only.
class AudioLibrary {
public:
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

private:
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache();
};

}  // namespace Engine
