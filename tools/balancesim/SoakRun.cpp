/*
 * Fights battles back to back in one SimWorld and reads the process's resident memory twice, once
 * early and once at the end. Run gathers wins, times and both readings into a SoakResult. Report
 * turns that into two lines of text, with the verdict taken from the result's own passed().
 */
#include "tools/balancesim/SoakRun.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "tools/balancesim/LevelSweep.h"

namespace Tools {

using Game::CharacterData;
using Game::CharacterType;

long SoakRun::ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size in pages. With 4096-byte
    // pages each page counts 4 KiB, so 1000 resident pages give 4000.
    if (!(statm >> pages >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

SoakResult SoakRun::Run(SimWorld& world, int battles, const std::optional<Game::DataField::Slots>& board,
                        std::uint64_t seed, const std::function<void(int, int)>& progress) {
    Game::DataField::Slots slots(15);
    if (board) {
        slots = *board;
    } else {
        for (int i = 0; i < 10; ++i) slots[std::size_t(i)] = CharacterData(CharacterType(i % 2), 5);
    }
    SoakResult result;
    const int levels = std::max(1, SimWorld::levelCount(false));
    // 1000 battles take the early reading after battle 100. Below ten battles the division gives
    // 0, so the reading moves up to battle 1.
    const int warm = std::max(1, battles / 10);
    const auto start = std::chrono::steady_clock::now();
    for (int battle = 1; battle <= battles; ++battle) {
        const int level = (battle - 1) % levels + 1;
        world.LoadHome(level - 1, slots, LevelSweep::RunSeed(seed, level, battle));
        const BattleOutcome outcome = world.Fight();
        ++result.battles;
        result.wins += outcome.win;
        result.gameSeconds += outcome.seconds;
        if (battle == warm) result.warmKiB = ResidentKiB();
        if (progress) progress(battle, battles);
    }
    result.finalKiB = ResidentKiB();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void SoakRun::Report(const SoakResult& r, std::ostream& out) {
    char line[256];
    // The early battle's number is worked out again here and must match the formula in Run. A warm
    // figure of 0 prints as 0 % growth to avoid the division.
    std::snprintf(line, sizeof line,
                  "soak: %d battles, %d won; resident memory %ld KiB after battle %d, %ld KiB after battle %d "
                  "(%+.1f %%): %s\n",
                  r.battles, r.wins, r.warmKiB, std::max(1, r.battles / 10), r.finalKiB, r.battles,
                  r.warmKiB ? 100. * (double(r.finalKiB) - double(r.warmKiB)) / double(r.warmKiB) : 0.,
                  r.passed() ? "ok" : "GREW");
    out << line;
    std::snprintf(line, sizeof line, "soak: %.0f s of game time in %.1f s of wall time (%.0fx)\n", r.gameSeconds,
                  r.wallSeconds, r.wallSeconds > 0. ? r.gameSeconds / r.wallSeconds : 0.);
    out << line;
}

}  // namespace Tools
