// mv-balance-sim: fights levels of the game headless, with the game's own scene, units and battle
// flow, to show a designer which level is a wall and which a walk-over.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/storage/File.h"
#include "tools/balancesim/BoardFile.h"
#include "tools/balancesim/CampaignPlayer.h"
#include "tools/balancesim/LevelSweep.h"
#include "tools/balancesim/SimBytes.h"
#include "tools/balancesim/SimJobs.h"
#include "tools/balancesim/SimChart.h"
#include "tools/balancesim/SimReport.h"
#include "tools/balancesim/SimWorld.h"
#include "tools/balancesim/SoakRun.h"
#include "tools/tablecheck/LadderUnits.h"
#include "tools/tablecheck/TableReport.h"

namespace {

using namespace Tools;

// The defaults quoted in this text are set in Options and at the end of Parse, so a change there
// needs the same change here.
constexpr const char* kUsage =
    "usage: mv-balance-sim sweep    [--levels A-B] [--runs N] [--board typical|FILE] [options]\n"
    "       mv-balance-sim campaign [--battles K] [--players P] [options]\n"
    "       mv-balance-sim soak     [--battles K] [--board FILE] [options]\n"
    "sweep     fights each level of A-B (default 1-40) N times (default 20), each from its own seed,\n"
    "          with the board of FILE or the \"typical\" board: run n fights with the board that simulated\n"
    "          player n (see campaign) owns when first reaching the level\n"
    "campaign  a new player buys every unit the coins afford, merges greedily, arranges its units its\n"
    "          own way, fights, claims the plain reward, K times (default 60); P players (default 1),\n"
    "          each from its own seed, are summed up side by side\n"
    "soak      K battles (default 1000) in one process, levels cycling through the table; fails when\n"
    "          resident memory after battle K is more than 5 % above that after battle K/10\n"
    "options:  --seed S (default 1)  --jobs J (worker processes, default: the cores available)\n"
    "          --level-table FILE  --wave-table FILE  --wave-mode (fight the wave\n"
    "          table)  --step SECONDS (default 1/60)  --csv FILE  --json FILE  --chart FILE.png  --assets DIR\n"
    "          --stall-dump FILE.json (the game state of the first battle that runs 10 minutes unended)\n"
    "A table given is first checked as mv-table-check does; its problems are printed and nothing is fought.\n"
    "Exit status: 0 done, 1 a table has problems or the soak failed, 2 bad arguments or unreadable files.\n";

// For battles and jobs, 0 means not given; Parse replaces it once the mode is known. An empty path
// means that table or output was not asked for.
struct Options {
    std::string mode;
    int first = 1;
    int last = 40;
    int runs = 20;
    int battles = 0;
    int players = 1;
    int jobs = 0;
    std::string board = "typical";
    std::uint64_t seed = 1;
    std::string levelTable;
    std::string waveTable;
    bool waveMode = false;
    float step = 1.f / 60.f;
    std::string csv;
    std::string json;
    std::string chart;
    std::string assets;
    std::string stallDump;
};

// Returns the exit status for bad arguments, so main can return the call directly.
int Usage(const std::string& error) {
    std::fprintf(stderr, "mv-balance-sim: %s\n%s", error.c_str(), kUsage);
    return 2;
}

// The whole text must be the number: for "12x" stoll uses two of three characters and the check
// fails. Text without digits or beyond long long makes stoll throw, which also ends as false. On
// failure out keeps its old value.
bool ParseInt(std::string_view text, long long low, long long high, long long& out) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(std::string(text), &used);
        if (used != text.size() || v < low || v > high) return false;
        out = v;
        return true;
    } catch (...) {
        return false;
    }
}

// Returns the error text, or nothing when the arguments are good. The mode must come first; the
// options may follow in any order, and a repeated option overwrites the earlier value.
std::optional<std::string> Parse(int argc, char** argv, Options& o) {
    if (argc < 2) return "no mode given";
    o.mode = argv[1];
    if (o.mode != "sweep" && o.mode != "campaign" && o.mode != "soak") return "unknown mode " + o.mode;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The one option without a value, so it is handled before the check that a value follows.
        if (arg == "--wave-mode") {
            o.waveMode = true;
            continue;
        }
        if (i + 1 >= argc) return std::string(arg) + " needs a value";
        const std::string value = argv[++i];
        long long n = 0;
        if (arg == "--levels") {
            const auto dash = value.find('-');
            long long a = 0, b = 0;
            // The parsed A becomes the lower limit for B, so "5-12" gives 5 and 12 while "12-5" is
            // refused.
            if (dash == std::string::npos || !ParseInt(value.substr(0, dash), 1, 100000, a) ||
                !ParseInt(value.substr(dash + 1), a, 100000, b))
                return "--levels needs A-B with 1 <= A <= B, got '" + value + "'";
            o.first = int(a);
            o.last = int(b);
        } else if (arg == "--runs" || arg == "--battles" || arg == "--players" || arg == "--jobs") {
            // The lower limit of 1 keeps 0 free as the mark for a count that was not given.
            if (!ParseInt(value, 1, 1000000, n)) return std::string(arg) + " needs a whole number from 1, got '" + value + "'";
            (arg == "--runs" ? o.runs : arg == "--battles" ? o.battles : arg == "--players" ? o.players : o.jobs) = int(n);
        } else if (arg == "--seed") {
            if (!ParseInt(value, 0, (1ll << 40), n)) return "--seed needs a whole number, got '" + value + "'";
            o.seed = std::uint64_t(n);
        } else if (arg == "--step") {
            try {
                o.step = std::stof(value);
            } catch (...) {
                // Text that is no number becomes 0, which falls outside the range below and so
                // gets the same message as a step that is too small or too large. The check is
                // written as a negation so that NaN is refused as well.
                o.step = 0.f;
            }
            if (!(o.step >= 0.001f && o.step <= 0.1f)) return "--step needs seconds from 0.001 to 0.1, got '" + value + "'";
        } else if (arg == "--board") {
            o.board = value;
        } else if (arg == "--level-table") {
            o.levelTable = value;
        } else if (arg == "--wave-table") {
            o.waveTable = value;
        } else if (arg == "--csv") {
            o.csv = value;
        } else if (arg == "--json") {
            o.json = value;
        } else if (arg == "--chart") {
            o.chart = value;
        } else if (arg == "--stall-dump") {
            o.stallDump = value;
        } else if (arg == "--assets") {
            o.assets = value;
        } else {
            return "unknown argument " + std::string(arg);
        }
    }
    // In a sweep this is the most battles a simulated player may fight to build up the typical
    // boards, since it is passed to CampaignPlayer::Play together with the sweep's last level.
    if (o.battles == 0) o.battles = o.mode == "soak" ? 1000 : o.mode == "campaign" ? 60 : 400;
    if (o.jobs == 0) o.jobs = SimJobs::AvailableCores();
    return std::nullopt;
}

// The table text, or nothing after printing why (status 2 unreadable, 1 malformed).
std::optional<std::string> ReadTable(const std::string& file, bool wave, const LadderUnits& units, int& status) {
    std::string reason;
    std::optional<std::string> text = Engine::File::ReadAll(file, &reason);
    if (!text) {
        std::fprintf(stderr, "mv-balance-sim: %s: %s\n", file.c_str(), reason.c_str());
        status = 2;
        return std::nullopt;
    }
    // The summary lines per level are collected and dropped; this tool lets through only the
    // problems, which go to stderr.
    std::ostringstream summary;
    const bool clean = wave ? TableReport::Wave(file, *text, units.lookup(), summary, std::cerr)
                            : TableReport::Level(file, *text, units.lookup(), summary, std::cerr);
    if (!clean) {
        status = 1;
        return std::nullopt;
    }
    return text;
}

// Binary mode writes line ends as they stand in the text. A failed open leaves the stream in a
// failed state, so the test after the write covers that case too.
bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "mv-balance-sim: cannot write %s\n", path.c_str());
    return bool(out);
}

// The carriage return makes each call overwrite the last one's line, and the final count ends it.
// Progress goes to stderr so that stdout holds just the result tables.
void ShowProgress(const char* what, int done, int total) {
    std::fprintf(stderr, "\r%s: %d of %d", what, done, total);
    if (done == total) std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Help is looked for before Parse runs, so it works at any position and even beside arguments
    // that Parse would refuse.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
    Options o;
    if (auto error = Parse(argc, argv, o)) return Usage(*error);
    // The root must be set before LadderUnits below reads the unit files under it and before a
    // world is built.
    if (!o.assets.empty() && !Engine::Resources::SetAssetsRoot(o.assets)) return 2;

    // A table that was not given stays unset here. A given one is stored after ReadTable has found
    // no problem in it, so no battle starts on a malformed table.
    SimWorld::Tables tables;
    {
        // Needed just for the checks, so the block frees it before the battles start. The lookups
        // that ReadTable takes from it point into this object.
        const LadderUnits units;
        int status = 0;
        if (!o.levelTable.empty()) {
            auto text = ReadTable(o.levelTable, false, units, status);
            if (!text) return status;
            tables.level = std::move(*text);
        }
        if (!o.waveTable.empty()) {
            auto text = ReadTable(o.waveTable, true, units, status);
            if (!text) return status;
            tables.wave = std::move(*text);
        }
    }
    // Stays empty for "typical". In a sweep that sends the run through the campaign players first;
    // in a soak it selects the built-in board of SoakRun::Run.
    std::optional<Game::DataField::Slots> board;
    if (o.board != "typical") {
        std::string reason;
        const std::optional<std::string> text = Engine::File::ReadAll(o.board, &reason);
        if (!text) {
            std::fprintf(stderr, "mv-balance-sim: %s: %s\n", o.board.c_str(), reason.c_str());
            return 2;
        }
        board = BoardFile::Parse(o.board, *text, reason);
        if (!board) {
            std::fprintf(stderr, "mv-balance-sim: %s\n", reason.c_str());
            return 2;
        }
    }

    std::optional<std::vector<SweepLevel>> levels;
    std::vector<CampaignResult> campaigns;
    std::optional<SoakResult> soak;
    // Each job builds its own world with this, so no state carries over from one player or level
    // to another.
    const auto newWorld = [&] {
        auto world = std::make_unique<SimWorld>(tables, o.waveMode, o.step);
        world->SetStallDump(o.stallDump);
        return world;
    };
    try {
        // Plays the campaigns, either as the result itself or as the source of a sweep's boards. A
        // sweep with 20 runs plays 20 players, and run n later takes its boards from player n.
        if (o.mode == "campaign" || (o.mode == "sweep" && !board)) {
            // A sweep's typical boards: one player per run, each stopping at the sweep's last level.
            const int players = o.mode == "sweep" ? o.runs : o.players;
            const int stop = o.mode == "sweep" ? o.last : 0;
            const auto results = SimJobs::Run(
                players, o.jobs,
                [&](int player) {
                    const auto world = newWorld();
                    const CampaignResult result =
                        CampaignPlayer::Play(*world, o.battles, CampaignPlayer::PlayerSeed(o.seed, player), stop);
                    // The jobs run in worker processes, so a result travels back as a string of
                    // bytes. The order written is battles, number of boards, then each board, and
                    // the loop below must read it in the same order and with the same types.
                    SimBytes bytes;
                    bytes.PutList(result.battles);
                    bytes.Put(result.boards.size());
                    for (const auto& slots : result.boards) bytes.PutList(slots);
                    return bytes.bytes();
                },
                [](int done, int total) { ShowProgress("campaign players", done, total); });
            // The players are unpacked in the order of the results, because boardFor uses the run
            // number as the index into campaigns.
            for (const std::string& text : results) {
                SimBytes bytes(text);
                CampaignResult result;
                result.battles = bytes.GetList<CampaignBattle>();
                result.boards.resize(bytes.Get<std::size_t>());
                for (auto& slots : result.boards) slots = bytes.GetList<std::optional<Game::CharacterData>>();
                campaigns.push_back(std::move(result));
            }
        }
        if (o.mode == "sweep") {
            // A board from a file serves every level and run. Otherwise entry level - 1 of the
            // run's player is used, held to the last one there is: with 12 boards, level 5 takes
            // index 4 and level 30 takes index 11. A player without boards yields an empty one.
            const auto boardFor = [&](int level, int run) {
                if (board) return *board;
                const auto& boards = campaigns[std::size_t(run)].boards;
                return boards.empty() ? Game::DataField::Slots{}
                                      : boards[std::min<std::size_t>(std::size_t(level), boards.size()) - 1];
            };
            // One job per level: each level's figures depend on nothing but its own runs.
            const auto results = SimJobs::Run(
                o.last - o.first + 1, o.jobs,
                [&](int job) {
                    // Job 0 stands for the first level, so --levels 5-8 makes four jobs, 0 to 3,
                    // for levels 5 to 8.
                    const auto world = newWorld();
                    const int level = o.first + job;
                    SimBytes bytes;
                    bytes.PutList(LevelSweep::Run(*world, level, level, o.runs, o.seed, boardFor));
                    return bytes.bytes();
                },
                [](int done, int total) { ShowProgress("levels", done, total); });
            // Set even before a row is read, because the reports below tell a sweep from the other
            // modes by whether levels holds a value.
            levels.emplace();
            for (const std::string& text : results) {
                SimBytes bytes(text);
                // Each job returns a list, here with the range of a single level, and the lists
                // are joined in job order.
                for (const SweepLevel& row : bytes.GetList<SweepLevel>()) levels->push_back(row);
            }
        }
        if (o.mode == "soak") {
            // One process on purpose: the soak watches this process's memory.
            const auto world = newWorld();
            soak = SoakRun::Run(*world, o.battles, board, o.seed, [](int done, int total) {
                // Shows every 50th battle and the last one, which is also the call that ends the
                // progress line.
                if (done % 50 == 0 || done == total) ShowProgress("soak battles", done, total);
            });
        }
    } catch (const std::exception& e) {
        // An exception from a world, a job or the unpacking ends the run here, before a table is
        // printed or a file written.
        std::fprintf(stderr, "mv-balance-sim: %s\n", e.what());
        return 2;
    }
    // A sweep with typical boards fills campaigns too, so the mode is tested to keep those helper
    // players out of the campaign reports. The detailed report covers the first player; the others
    // appear in the summary of all players.
    const CampaignResult* campaign = o.mode == "campaign" && !campaigns.empty() ? &campaigns.front() : nullptr;

    // The tables are gathered first and printed in one go, ahead of the output files, so a file
    // that cannot be written does not cost the user the results on screen.
    std::ostringstream table;
    if (levels) SimReport::SweepTable(*levels, table);
    if (campaign) SimReport::CampaignTable(*campaign, table);
    if (campaign && campaigns.size() > 1) SimReport::PlayersTable(campaigns, o.seed, table);
    if (soak) SoakRun::Report(*soak, table);
    std::cout << table.str();

    // Collected with &= and not &&, so the right side still runs after a failure and the remaining
    // files are tried.
    bool ok = true;
    if (!o.csv.empty()) {
        std::ostringstream csv;
        if (levels) SimReport::SweepCsv(*levels, csv);
        else if (campaign) SimReport::CampaignCsv(*campaign, csv);
        ok &= WriteFile(o.csv, csv.str());
    }
    if (!o.json.empty()) {
        std::ostringstream json;
        SimReport::Json(levels ? &*levels : nullptr, campaign, json);
        ok &= WriteFile(o.json, json.str());
    }
    // Unlike the CSV and JSON, the chart also receives the first helper player of a sweep with
    // typical boards.
    if (!o.chart.empty())
        ok &= SimChart::Write(o.chart, levels ? &*levels : nullptr, campaigns.empty() ? nullptr : &campaigns.front());
    // A failed output file outranks a failed soak: status 2 is returned even when memory grew.
    if (!ok) return 2;
    return soak && !soak->passed() ? 1 : 0;
}
