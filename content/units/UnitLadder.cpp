/*
 * Loads a ladder file into a vector with one definition per listed unit. Load checks the
 * document's shape before it touches an entry, and each entry is decoded on its own, so an error
 * in one does not stop the others.
 */
#include "content/units/UnitLadder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/data/FieldCodec.h"

namespace Content {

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
    // The slots exist with their defaults before decoding starts, so a FieldError midway leaves
    // slot i in place.
    std::vector<UnitDefinition> ladder(units->size());
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        try {
            Quorix::Framework::FieldCodec::Decode((*units)[i], ladder[i]);
        } catch (const Quorix::Framework::FieldError& e) {
            Engine::Log::Error("Unit ladder " + file + ": unit " + std::to_string(i) + ": " + e.what() +
                               "; the rest of that unit keeps its defaults");
        }
    }
    return ladder;
}

}  // namespace Content
