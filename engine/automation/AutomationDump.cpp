/*
 * Gathers the running game's state into one JSON object and saves it as indented text. Other code
 * registers named callbacks in a shared list. Build writes the engine's own keys first and then
 * calls the callbacks in list order, so a section called "scene" would replace the built-in value.
 * Nothing is cached: Write builds a fresh dump on each call.
 */
#include "engine/automation/AutomationDump.h"

#include <vector>

#include "engine/automation/UiQuery.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"

namespace Engine {
namespace {

struct Entry {
    int id;
    std::string name;
    AutomationDump::Section section;
};

std::vector<Entry>& Sections() {
    static std::vector<Entry> sections;
    return sections;
}
int s_nextId = 1;

}  // namespace

int AutomationDump::AddSection(std::string name, Section section) {
    auto& all = Sections();
    // A replaced section moves to the end of the list and gets a new id, so RemoveSection with the
    // old id then finds nothing.
    std::erase_if(all, [&](const Entry& e) { return e.name == name; });
    all.push_back({s_nextId, std::move(name), std::move(section)});
    return s_nextId++;
}

void AutomationDump::RemoveSection(int id) {
    std::erase_if(Sections(), [id](const Entry& e) { return e.id == id; });
}

nlohmann::json AutomationDump::Build() {
    nlohmann::json dump;
    dump["scene"] = SceneManager::activeScene()->name();
    dump["frame"] = Time::frameCount();
    dump["time"] = Time::time();
    dump["unscaledTime"] = Time::unscaledTime();
    dump["timeScale"] = Time::timeScale();
    dump["canvas"] = UiQuery::CanvasSize();
    dump["buttons"] = UiQuery::Buttons();
    for (const auto& e : Sections()) dump[e.name] = e.section();
    return dump;
}

bool AutomationDump::Write(const std::string& path, std::string& error) {
    return AtomicFile::Write(path, Build().dump(2) + "\n", &error);
}

}  // namespace Engine
