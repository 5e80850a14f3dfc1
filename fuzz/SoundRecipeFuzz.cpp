// A sound recipe (Audio/<name>.json): the parser only; what a recipe may ask of the synthesiser is
// capped by the parser's own range checks.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/synth/RecipeParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    const nlohmann::json document = nlohmann::json::parse(Fuzz::Text(data, size), nullptr, false);
    std::string error;
    (void)Engine::RecipeParser::Parse(document, error);
    (void)Engine::RecipeParser::DeclaredLength(document);
    return 0;
}
