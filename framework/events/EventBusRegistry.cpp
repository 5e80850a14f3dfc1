/*
 * Keeps one process-wide list of callbacks and runs each of them, in the order added, for a bus
 * being destroyed.
 */
#include "framework/events/EventBusRegistry.h"

#include <vector>

namespace Quorix::Framework {
namespace {

std::vector<EventBusRegistry::Forget>& Dispatchers() {
    // Built on first use, so Add also works during static initialisation.
    static std::vector<EventBusRegistry::Forget> s_dispatchers;
    return s_dispatchers;
}

}  // namespace

void EventBusRegistry::Add(Forget forget) { Dispatchers().push_back(forget); }

void EventBusRegistry::ForgetBus(const IReadOnlyEventBus* bus) {
    for (Forget forget : Dispatchers()) forget(bus);
}

}  // namespace Quorix::Framework
