#include "engine/audio/AudioLibrary.h"

#include <cstdio>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPrefetcher.h"
#include "engine/audio/synth/SoundSynth.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& AudioLibrary::Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> s_cache;
    // The static's initialiser runs once, so repeated calls to Cache() add a single shutdown hook.
    static const bool s_hooked = [] {
        Engine::AddShutdownHook([] { s_cache.clear(); });
        return true;
    }();
    (void)s_hooked;
    return s_cache;
}

std::shared_ptr<const AudioClip> AudioLibrary::Load(std::string_view name) {
    auto& cache = Cache();
    std::string key(name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const std::string file = "Audio/" + key + ".json";
    const nlohmann::json doc = Resources::LoadJson(file);
    std::string error;
    // Runs even on a discarded document, because the clip's length is needed for the message
    // below; the error text is then replaced by a plainer one.
    std::shared_ptr<const AudioClip> clip = SoundSynth::FromJson(doc, key, error);
    if (doc.is_discarded()) error = "missing or not valid JSON";
    if (!error.empty()) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", double(clip->length()));
        Log::Error("Audio: sound recipe \"" + file + "\" is unusable (" + error + "); it plays " + seconds +
                   " s of silence");
    }
    // Headless runs play through the silent backend, which needs only the length: never synthesise
    // there. With sound, the samples are made off the main thread before their first play.
    if (!Application::isHeadless()) AudioPrefetcher::Queue(clip);
    // The key is moved only here, after its last other use.
    cache.emplace(std::move(key), clip);
    return clip;
}

}  // namespace Engine
