// A merge on the board, as the drop of a dragged unit makes it: two ranged level-0 units become one
// level-1 unit (units back to the pool and a new one out, the merge events, the effect, the sound)
// and the board is written to Game.DataField with an atomic save. Also counts the heap allocations
// of a warm merge without the block file write (the drop, the board written into the block, the
// change event), which should be none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/core/events/field/EventFieldChanged.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/character/CharacterManager.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

// Longer than the merge effect and the merge sound.
constexpr float kBetweenMerges = 1.2f;

// The game's board with its save split off, so the warm merge can be counted without the file write.
class BenchBoard final : public FieldManager {
public:
    using FieldManager::FieldManager;
    void MergeInMemory(FieldSlot& a, FieldSlot& b) {
        Drop(a, b);
        WriteData();
        Quorix::Framework::StaticBus<EventFieldChanged>::Post(EventFieldChanged{});
    }
};

// The game scene (its registry, pool, templates and effects) with a second board beside it.
struct World {
    fs::path dir = fs::temp_directory_path() / ("mv-board-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::Window> window;
    BenchBoard* board = nullptr;
    FieldSlot* from = nullptr;
    FieldSlot* to = nullptr;

    World() {
        Engine::Storage::SetPersistentDataPath(dir.string());
        Engine::Application::SetHeadless(true);
        window = Engine::Window::Create({.headless = true});
        Content::RegisterAll();
        Engine::SceneManager::LoadScene("Game");
        Engine::Engine::Advance(0.2f);

        FieldManager::Slots slots;
        for (int i = 0; i < 15; ++i) {
            auto* go = Engine::GameObject::Create("BenchSlot" + std::to_string(i));
            go->transform()->SetPosition({float(i % 5) * 1.7f, -float(i / 5) * 1.7f, 0.f});
            slots.emplace_back(go->AddComponent<FieldSlot>(true, "Vfx.MergeHint"));
        }
        from = slots[2].get();
        to = slots[12].get();
        board = Engine::GameObject::Create("BenchBoard")
                    ->AddComponent<BenchBoard>(std::move(slots), FieldManager::Slots{}, "Vfx.Merge",
                                               Engine::Vector3{});
    }
    ~World() {
        Engine::Engine::Shutdown();
        window.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Two equal units in place again, the merged one back in its pool, and the last merge's effect and
    // sound played out, as between two merges of a player.
    void Reset() {
        Engine::Engine::Advance(kBetweenMerges);
        for (FieldSlot* slot : {from, to})
            if (Character* unit = slot->character()) {
                unit->gameObject()->SetActive(false);
                slot->UnsetCharacter();
            }
        const CharacterTemplate* unit = CharacterManager::Get(CharacterType::Ranged, 0);
        from->SpawnCharacter(*unit);
        to->SpawnCharacter(*unit);
    }
};

void BM_MergeWithSave(benchmark::State& state) {
    World world;
    for (int i = 0; i < 20; ++i) {  // warm the pools, the effect copies, the sound players and the file
        world.Reset();
        world.board->Merge(world.from, world.to);
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        world.board->Merge(world.from, world.to);
    }
    if (world.to->character()->config().level() != 1) state.SkipWithError("the units did not merge");

    constexpr int kCounted = 100;
    long inMemory = 0, withSave = 0;
    for (int i = 0; i < kCounted; ++i) {
        world.Reset();
        long before = AllocationCounter::count();
        world.board->MergeInMemory(*world.from, *world.to);
        inMemory += AllocationCounter::count() - before;
        world.Reset();
        before = AllocationCounter::count();
        world.board->Merge(world.from, world.to);
        withSave += AllocationCounter::count() - before;
    }
    state.counters["allocs_per_merge_without_write"] = double(inMemory) / kCounted;
    state.counters["allocs_per_merge_with_write"] = double(withSave) / kCounted;
}
BENCHMARK(BM_MergeWithSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
