#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "framework/timing/WaitHelper.h"
#include "game/level/table/RegistryUnits.h"
#include "game/level/table/TableLog.h"

namespace Game {

// The table a battle plays, of either kind (LevelTable, WaveTable): each text is parsed whole into a
// new table, its problems logged; a text leaving no levels, or levels not numbered 1 … N, gives way
// to the shipped table with one logged error; once the unit registry is ready the ids are checked.
template <class Table>
class PlayedTable {
public:
    // `shipped`: the text resource of the shipped table; `kind`: "level table" or "wave table".
    PlayedTable(const char* shipped, const char* kind) : _shipped(shipped), _kind(kind) {}

    // Parses the shipped text; the table stays empty when it is missing or empty.
    void LoadShipped() {
        std::optional<std::string> text = Engine::Resources::LoadText(_shipped);
        if (text && !text->empty()) Apply(*text, _shipped);
    }

    // Parses `text`, read from `source` (named in the log).
    void Apply(std::string_view text, std::string source) {
        Table table = Table::Parse(text);
        TableLog::Errors(source, table.issues());
        if (const std::vector<TableIssue> numbering = table.CheckNumbering(); !numbering.empty()) {
            const bool shipped = source == _shipped;
            const TableIssue& first = numbering.front();
            const std::string more =
                numbering.size() > 1 ? " (and " + std::to_string(numbering.size() - 1) + " more)" : "";
            Engine::Log::Error(source + ":" + std::to_string(first.line) + ": " + first.reason + more +
                               (shipped ? "; the shipped " + _kind + " is broken"
                                        : "; the shipped " + _kind + " is played instead"));
            std::optional<std::string> fallback = shipped ? std::nullopt : Engine::Resources::LoadText(_shipped);
            // Without a shipped table the given one is still better than none.
            if (fallback && !fallback->empty()) {
                table = Table::Parse(*fallback);
                TableLog::Errors(_shipped, table.issues());
                source = _shipped;
            }
        }
        _table = std::make_shared<Table>(std::move(table));
        Quorix::Framework::WaitHelper::Cancel(_unitCheck);
        _unitCheck = RegistryUnits::WhenReady([table = _table, source = std::move(source)] {
            TableLog::Errors(source, table->CheckUnits(&RegistryUnits::Find));
        });
    }

    // Never null: an empty table before the first parse.
    const Table& table() const { return *_table; }

private:
    const char* _shipped;
    std::string _kind;
    std::shared_ptr<Table> _table = std::make_shared<Table>();
    Engine::RoutineHandle _unitCheck;
};

}  // namespace Game
