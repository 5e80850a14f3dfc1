#include "game/field/character/UnitLadder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/data/FieldCodec.h"

namespace Game {

namespace {

// A negative health, range or rate would make a unit that cannot die, reach or wait; such a unit keeps
// its rung (saved levels stay where they are) with the defaults in place of every stat it got wrong.
void RejectNegativeStats(const std::string& file, std::size_t index, UnitDefinition& unit) {
    CharacterConfig& config = unit.config;
    const CharacterConfig defaults;
    std::string wrong;
    auto check = [&](const char* name, float value, auto reset) {
        if (value >= 0.f) return;
        wrong += (wrong.empty() ? "" : ", ") + std::string(name);
        reset();
    };
    check("_health", config.health(), [&] { config.SetHealth(defaults.health()); });
    check("_attackRange", config.attackRange(), [&] { config.SetAttackRange(defaults.attackRange()); });
    check("_attackRate", config.attackRate(), [&] { config.SetAttackRate(defaults.attackRate()); });
    if (wrong.empty()) return;
    Engine::Log::Error("Unit ladder " + file + ": unit " + std::to_string(index) + " (id '" + config.id() +
                       "') has a negative " + wrong + "; rejected, the defaults stand in");
}

}  // namespace

std::vector<UnitDefinition> UnitLadder::Load(std::string_view path) {
    const std::string file(path);
    const nlohmann::json document = Engine::Resources::LoadJson(path);
    // A missing or unparsable file was already reported by the loader, naming it.
    if (document.is_discarded()) return {};
    const auto units = document.is_object() ? document.find("units") : document.end();
    if (!document.is_object() || units == document.end() || !units->is_array()) {
        Engine::Log::Error("Unit ladder " + file + ": expected an object with a \"units\" list");
        return {};
    }
    std::vector<UnitDefinition> ladder(units->size());
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        try {
            Quorix::Framework::FieldCodec::Decode((*units)[i], ladder[i]);
        } catch (const Quorix::Framework::FieldError& e) {
            Engine::Log::Error("Unit ladder " + file + ": unit " + std::to_string(i) + ": " + e.what() +
                               "; the rest of that unit keeps its defaults");
        }
    }
    for (std::size_t i = 0; i < ladder.size(); ++i) RejectNegativeStats(file, i, ladder[i]);
    return ladder;
}

}  // namespace Game
