/*
 * Loads rig descriptions by kind on first request and hands out shared pointers to the cached,
 * immutable result. Get looks in the cache and calls Read on a miss, while Default builds its rig
 * without touching a file. All of them reach the cache through State, which also arranges for it
 * to be emptied at shutdown.
 */
#include "engine/skeleton/RigLibrary.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

struct Cache {
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, std::shared_ptr<const RigDescription>, std::less<>> rigs;
    std::shared_ptr<const RigDescription> fallback;
    bool hooked = false;
};

Cache& State() {
    static Cache cache;
    if (!cache.hooked) {
        // Set once and left set by Clear, so the hook is registered a single time even though
        // Clear itself comes through State.
        cache.hooked = true;
        Engine::AddShutdownHook([] { RigLibrary::Clear(); });
    }
    return cache;
}

std::shared_ptr<const RigDescription> Read(std::string_view kind) {
    std::string path = "Rigs/" + std::string(kind) + ".json";
    nlohmann::json doc = Resources::LoadJson(path);
    if (doc.is_discarded()) {
        Log::Error("Rig " + path + ": missing or not valid JSON; using the default rig");
        RigDescription rig = RigDescription::Default();
        rig.name = std::string(kind);
        return std::make_shared<const RigDescription>(std::move(rig));
    }
    RigDescription rig = RigDescription::FromJson(doc, path);
    if (!doc.is_object() || !doc.contains("name")) rig.name = std::string(kind);
    return std::make_shared<const RigDescription>(std::move(rig));
}

}  // namespace

std::shared_ptr<const RigDescription> RigLibrary::Get(std::string_view kind) {
    Cache& cache = State();
    if (auto it = cache.rigs.find(kind); it != cache.rigs.end()) return it->second;
    auto rig = Read(kind);
    // A fallback from a failed read is cached too, so a missing file is logged once rather than on
    // each request, and is not tried again until Clear.
    cache.rigs.emplace(std::string(kind), rig);
    return rig;
}

std::shared_ptr<const RigDescription> RigLibrary::Default() {
    Cache& cache = State();
    if (!cache.fallback) cache.fallback = std::make_shared<const RigDescription>(RigDescription::Default());
    return cache.fallback;
}

// Drops only the cache's own references; a description still held elsewhere lives on.
void RigLibrary::Clear() {
    Cache& cache = State();
    cache.rigs.clear();
    cache.fallback.reset();
}

}  // namespace Engine
