/*
 * Each tap raises the count and rewrites the label, while the dump section reads the live count
 * through this and is therefore removed when the component is disabled.
 */
#include "content/demo/DemoCounter.h"

#include "engine/automation/AutomationDump.h"
#include "engine/ui/graphics/Text.h"

namespace Content {

void DemoCounter::Increment() {
    ++_count;
    Refresh();
}

void DemoCounter::Refresh() {
    if (_label) _label->SetText("Taps: " + std::to_string(_count));
}

void DemoCounter::OnEnable() {
    Refresh();
    _dumpSection = Engine::AutomationDump::AddSection("demo", [this] { return nlohmann::json{{"counter", _count}}; });
}

void DemoCounter::OnDisable() { Engine::AutomationDump::RemoveSection(_dumpSection); }

}  // namespace Content
