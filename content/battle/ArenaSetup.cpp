/*
 * Turns an arena file into slot and id pairs for two sides, or hands out a built-in match-up. Load
 * checks the document as a whole and passes each side to ReadSide, which appends the entries that
 * have the right shape. Slot ranges and unit ids are not checked here; BattleArena::Place does
 * that against the real board.
 */
#include "content/battle/ArenaSetup.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Content {

namespace {

void ReadSide(const nlohmann::json& document, const char* side, ArenaSetup& setup,
              std::vector<ArenaSetup::Entry>& out) {
    const auto list = document.find(side);
    // A missing side is no error: a file with just "enemies" leaves the players empty.
    if (list == document.end()) return;
    if (!list->is_array()) {
        Engine::Log::Error("Arena " + setup.source + ": \"" + side + "\" is not a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const auto slot = entry.is_object() ? entry.find("slot") : entry.end();
        const auto id = entry.is_object() ? entry.find("id") : entry.end();
        // The object test runs first and each end test precedes its dereference. A slot of 7.0 or
        // "7" is refused, while -1 passes as a whole number.
        if (!entry.is_object() || slot == entry.end() || !slot->is_number_integer() || id == entry.end() ||
            !id->is_string()) {
            Engine::Log::Error("Arena " + setup.source + ": " + side + " entry " + std::to_string(i) + " (" +
                               entry.dump() + ") needs a whole \"slot\" and a text \"id\"; it is left out");
            continue;
        }
        out.push_back({slot->get<int>(), id->get<std::string>()});
    }
}

}  // namespace

ArenaSetup ArenaSetup::Default() {
    ArenaSetup setup;
    setup.source = "default";
    setup.players = {{7, "15"}};
    setup.enemies = {{11, "0"}, {12, "0"}, {13, "0"}};
    return setup;
}

ArenaSetup ArenaSetup::Load(const std::string& path) {
    ArenaSetup setup;
    setup.source = path;
    std::ifstream in(path);
    if (!in) {
        Engine::Log::Error("Arena " + path + ": cannot be read; the arena stays empty");
        return setup;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("Arena " + path + ": expected an object with \"players\" and \"enemies\" lists");
        return setup;
    }
    ReadSide(document, "players", setup, setup.players);
    ReadSide(document, "enemies", setup, setup.enemies);
    return setup;
}

}  // namespace Content
