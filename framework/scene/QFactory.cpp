#include "framework/scene/QFactory.h"

#include "engine/core/Engine.h"

namespace Quorix::Framework {

const QFactory& QFactory::Get() {
    // Resolved once per world: a missing asset logs one error, then the defaults serve.
    static const QFactory* s_resolved = nullptr;
    static const bool s_hooked = [] {
        Engine::Engine::AddShutdownHook([] { s_resolved = nullptr; });
        return true;
    }();
    (void)s_hooked;
    if (!s_resolved) {
        static const QFactory s_defaults;
        const QFactory* asset = instance();
        s_resolved = asset ? asset : &s_defaults;
    }
    return *s_resolved;
}

}  // namespace Quorix::Framework
