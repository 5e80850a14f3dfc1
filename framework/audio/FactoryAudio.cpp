#include "framework/audio/FactoryAudio.h"

#include "engine/core/Engine.h"

namespace Quorix::Framework {

const FactoryAudio& FactoryAudio::Get() {
    // Resolved once per world: a missing asset logs one error, then the defaults serve.
    static const FactoryAudio* s_resolved = nullptr;
    static const bool s_hooked = [] {
        Engine::Engine::AddShutdownHook([] { s_resolved = nullptr; });
        return true;
    }();
    (void)s_hooked;
    if (!s_resolved) {
        static const FactoryAudio s_defaults;
        const FactoryAudio* asset = instance();
        s_resolved = asset ? asset : &s_defaults;
    }
    return *s_resolved;
}

}  // namespace Quorix::Framework
