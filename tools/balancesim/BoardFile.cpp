/*
 * Turns the JSON text of a board into a fixed row of slots, giving up at the first problem. Each
 * unit passes its shape check before its values are read, then slot range, double use, level and
 * type are tested in that order. A failure names the file and the unit's index in the error and
 * returns nothing, so a half-filled board never gets out.
 */
#include "tools/balancesim/BoardFile.h"

#include <nlohmann/json.hpp>

namespace Tools {

using Game::CharacterData;
using Game::CharacterType;

namespace {

constexpr int kSlots = 15;

}  // namespace

std::optional<Game::DataField::Slots> BoardFile::Parse(std::string_view name, std::string_view text, std::string& error) {
    // The last argument turns exceptions off: broken syntax yields a discarded value, caught by
    // the test below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string file(name);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("units") || !doc["units"].is_array()) {
        error = file + ": not a board (an object with a \"units\" list)";
        return std::nullopt;
    }
    Game::DataField::Slots slots(kSlots);
    int i = 0;
    for (const nlohmann::json& unit : doc["units"]) {
        const std::string where = file + ": units[" + std::to_string(i++) + "]: ";
        // A missing key falls back to null, which fails the type test like a wrong type does. A
        // level written as 2.0 is refused too, since it parses as a floating-point number.
        if (!unit.is_object() || !unit.value("slot", nlohmann::json()).is_number_integer() ||
            !unit.value("level", nlohmann::json()).is_number_integer() || !unit.value("type", nlohmann::json()).is_string()) {
            error = where + "needs a whole \"slot\", a whole \"level\" and a \"type\"";
            return std::nullopt;
        }
        const int slot = unit["slot"].get<int>();
        const int level = unit["level"].get<int>();
        const std::string type = unit["type"].get<std::string>();
        if (slot < 0 || slot >= kSlots) {
            error = where + "slot " + std::to_string(slot) + " is off the board (0-14)";
            return std::nullopt;
        }
        if (slots[std::size_t(slot)]) {
            error = where + "slot " + std::to_string(slot) + " is taken twice";
            return std::nullopt;
        }
        if (level < 0) {
            error = where + "level " + std::to_string(level) + " is below 0";
            return std::nullopt;
        }
        if (type != "melee" && type != "ranged") {
            error = where + "type \"" + type + "\" is neither \"melee\" nor \"ranged\"";
            return std::nullopt;
        }
        // Just two type names get this far, so anything but melee is ranged.
        slots[std::size_t(slot)] = CharacterData(type == "melee" ? CharacterType::Melee : CharacterType::Ranged, level);
    }
    return slots;
}

}  // namespace Tools
