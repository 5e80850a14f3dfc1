#pragma once

#include <string>
#include <vector>

namespace Content {

// Who fights in the battle arena: units by id on numbered slots of each grid. Read from a JSON file
// {"players": [{"slot": 7, "id": "15"}], "enemies": [{"slot": 12, "id": "0"}]}, or the default
// match-up: a level-5 ranged unit against three level-0 melee enemies.
struct ArenaSetup {
    struct Entry {
        int slot = -1;
        std::string id;
    };

    std::string source;  // the file it came from, for error lines; "default" otherwise
    std::vector<Entry> players;
    std::vector<Entry> enemies;

    static ArenaSetup Default();
    // An unreadable file, or one that is not such an object, is one error and an empty arena; an
    // entry without a whole slot number and a text id is one error naming it and is left out.
    static ArenaSetup Load(const std::string& path);
};

}  // namespace Content
