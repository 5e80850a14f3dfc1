#pragma once

#include <string_view>
#include <vector>

#include "content/units/UnitDefinition.h"

namespace Content {

// Reads a unit ladder file: {"units": [{"rig": ..., "config": {...}}, ...]}, entry i being level
// index i. A field an entry leaves out keeps its default. A malformed entry keeps its place, with
// what could be read and defaults for the rest, so the levels after it stay where saves expect them;
// each malformed entry is one error naming the file and the field. A negative health, attack range or
// attack rate is rejected with one error naming the unit; the defaults stand in for those stats. A missing or unreadable file is
// one error and an empty ladder.
class UnitLadder {
public:
    UnitLadder() = delete;

    // `path` is relative to the assets root ("Units/Melee" or "Units/Melee.json").
    static std::vector<UnitDefinition> Load(std::string_view path);
};

}  // namespace Content
