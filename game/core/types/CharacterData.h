#pragma once

#include "game/core/types/CharacterType.h"

namespace Game {

// A unit kind and its zero-based level: one board entry in the save, and the payload of board events.
// Read-only once built; the default (Melee, 0) exists only so the save reader can fill it.
class CharacterData {
public:
    CharacterData() = default;
    CharacterData(CharacterType type, int level) : _type(type), _level(level) {}

    CharacterType type() const { return _type; }
    int level() const { return _level; }

    bool operator==(const CharacterData&) const = default;

    // Both required: an entry without them is no unit (an empty map must not become a free Melee 0).
    template <class V>
    void Fields(V& v) {
        v.Require("_type", _type);
        v.Require("_level", _level);
    }

private:
    CharacterType _type = CharacterType::Melee;
    int _level = 0;
};

}  // namespace Game
