/*
 * Holds the two config tables as optional texts, so that a table never stored differs from one
 * stored empty. Loading fills the absent ones from the game's resources; reads of an absent table
 * give an empty string.
 */
#include "game/core/data/DataConfigLevel.h"

#include <utility>

#include "engine/resources/Resources.h"

namespace Game {

void DataConfigLevel::Init() {
    QDataBlock::Init();
    FillFromResource(_data, s_levelConfigResource);
    FillFromResource(_waveData, s_waveConfigResource);
}

void DataConfigLevel::FillFromResource(Text& text, const char* resource) {
    if (text) return;
    std::optional<std::string> shipped = Engine::Resources::LoadText(resource);
    // An empty resource counts as missing, and the table stays absent.
    if (shipped && !shipped->empty()) text.emplace(std::move(*shipped));
}

const std::string& DataConfigLevel::Read(const Text& text) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string s_absent;
    return text ? text->value() : s_absent;
}

void DataConfigLevel::Write(Text& text, std::string value) {
    if (!text) text.emplace();
    text->SetValue(std::move(value));
}

const std::string& DataConfigLevel::data() {
    return Read(instance()._data);
}
void DataConfigLevel::SetData(std::string text) {
    Write(instance()._data, std::move(text));
}
const std::string& DataConfigLevel::waveData() {
    return Read(instance()._waveData);
}
void DataConfigLevel::SetWaveData(std::string text) {
    Write(instance()._waveData, std::move(text));
}

}  // namespace Game
