// mv-table-check: checks level and wave tables the way the game reads them.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/storage/File.h"
#include "tools/tablecheck/LadderUnits.h"
#include "tools/tablecheck/TableReport.h"

namespace {

constexpr const char* kUsage =
    "usage: mv-table-check [--assets DIR] [--level FILE]... [--wave FILE]...\n"
    "Checks level tables (--level) and wave tables (--wave) against the unit ladders of the assets\n"
    "folder (found as the game finds it, or DIR). With no table named, checks the shipped tables.\n"
    "Every problem is printed as FILE:LINE: reason, and one line per level as FILE: level N: ...\n"
    "Exit status: 0 no problem, 1 a table has problems, 2 bad arguments or an unreadable file.\n";

// One table to check; wave selects the reader, TableReport::Wave or TableReport::Level.
struct Table {
    bool wave;
    std::filesystem::path file;
};

// Gives back the status for bad arguments, for main to return.
int Usage(const std::string& error) {
    std::fprintf(stderr, "mv-table-check: %s\n%s", error.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::vector<Table> tables;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        // Names are checked before values, so an unknown last argument is reported as unknown and
        // not as lacking a value.
        if (arg != "--assets" && arg != "--level" && arg != "--wave") return Usage("unknown argument " + std::string(arg));
        if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
        const char* value = argv[++i];
        if (arg == "--assets")
            assets = value;
        else
            tables.push_back({arg == "--wave", value});
    }
    // Done after all arguments are read, so --assets counts wherever it stands. Table paths given
    // by the user are used as they are; the root applies to the default tables and the unit files.
    if (!assets.empty() && !Engine::Resources::SetAssetsRoot(assets)) return 2;
    const std::filesystem::path root = Engine::Resources::assetsRoot();
    if (tables.empty()) {
        tables.push_back({false, root / "LevelConfig/CsvLevelConfig.csv"});
        tables.push_back({true, root / "LevelConfig/WaveConfig.csv"});
    }

    const Tools::LadderUnits units;
    // Without units every lookup would give null and a wrong folder would look like faulty tables,
    // so the run stops with status 2.
    if (units.count() == 0) {
        std::fprintf(stderr, "mv-table-check: no unit ladders under %s\n", root.string().c_str());
        return 2;
    }
    bool clean = true;
    for (const Table& table : tables) {
        std::string reason;
        const std::optional<std::string> text = Engine::File::ReadAll(table.file, &reason);
        // An unreadable file ends the run at once, and the tables after it are not checked.
        if (!text) {
            std::fprintf(stderr, "mv-table-check: %s: %s\n", table.file.string().c_str(), reason.c_str());
            return 2;
        }
        const std::string name = table.file.string();
        // The &= keeps an earlier failure while the later tables are still checked, so one run
        // shows the problems of all readable tables.
        clean &= table.wave ? Tools::TableReport::Wave(name, *text, units.lookup(), std::cout, std::cerr)
                            : Tools::TableReport::Level(name, *text, units.lookup(), std::cout, std::cerr);
    }
    return clean ? 0 : 1;
}
