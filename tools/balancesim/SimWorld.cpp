#include "tools/balancesim/SimWorld.h"

#include <unistd.h>

#include <algorithm>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/automation/AutomationDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "engine/ui/controls/Button.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMaster.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/wave/WaveSO.h"
#include "game/meta/home/Home.h"
#include "game/ui/group/UIGroup.h"

namespace Tools {

namespace fs = std::filesystem;
using namespace Game;

namespace {

// A battle running past ten minutes of game time has stalled; it counts as lost.
constexpr float kTimeLimit = 600.f;
// Time the home screen gets to restore the board, and the result popup to open and pay.
constexpr float kHomeSettle = 0.2f;
constexpr float kPopupLimit = 10.f;
constexpr float kPopupLook = 0.1f;

}  // namespace

SimWorld::SimWorld(Tables tables, bool waveTable, float step, bool presenting)
    : _tables(std::move(tables)), _waveTable(waveTable), _step(step) {
    // Every claim and merge commits the save with a flush to disk; in memory that costs nothing.
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    _dir = (fs::is_directory(memory, ec) ? memory : fs::temp_directory_path()) /
           ("mv-balance-sim-" + std::to_string(::getpid()));
    fs::remove_all(_dir, ec);
    fs::create_directories(_dir, ec);
    Engine::Storage::SetPersistentDataPath(_dir.string());
    Engine::Application::SetHeadless(true);
    Engine::Application::SetPresenting(presenting);
    _window = Engine::Window::Create({.headless = true});
    Content::RegisterAll();
    ApplyTables();
}

SimWorld::~SimWorld() {
    Engine::Engine::Shutdown();
    _window.reset();
    std::error_code ec;
    fs::remove_all(_dir, ec);
}

void SimWorld::ApplyTables() {
    if (!_tables.level.empty()) DataLevel::InitConfig(_tables.level);
    if (!_tables.wave.empty()) WaveSO::InitConfig(_tables.wave);
}

int SimWorld::levelCount(bool waveTable) { return waveTable ? WaveSO::levelCount() : DataLevel::levelCount(); }

void SimWorld::LoadHome(std::uint64_t seed) {
    Engine::Random::InitState(seed);
    Engine::SceneManager::LoadScene(_waveTable ? "GameWaveConfig" : "Game");
    Engine::Engine::Advance(kHomeSettle, _step);
}

void SimWorld::LoadHome(int levelIndex, const DataField::Slots& board, std::uint64_t seed) {
    DataMaster::tutorialSkip().SetValue(true);
    DataBattle::index().SetValue(levelIndex);
    DataField::SetData(board);
    DataField::Save();
    LoadHome(seed);
}

BattleOutcome SimWorld::Fight() {
    BattleOutcome outcome;
    Home* home = Home::instance();
    auto* manager = Engine::SceneManager::FindObjectOfType<BattleManager>();
    if (!home || !manager) return outcome;
    const int index = DataBattle::index().value();
    if (_waveTable) {
        if (auto level = WaveSO::GetLoop(index)) outcome.waveCount = int(level->waves.size());
    } else if (auto level = DataLevel::GetLoop(index)) {
        outcome.waveCount = level->waveCount();
    }

    home->BtnBattle_OnClick();
    int frames = 0;
    const int limit = int(kTimeLimit / _step);
    while (!manager->result() && frames < limit) {
        Engine::Engine::Step(_step);
        ++frames;
    }
    outcome.seconds = float(frames) * _step;
    outcome.coinsEarned = BattleStatic::coinEarnTotal;
    outcome.wave = BattleStatic::wave();
    outcome.survivors = int(CharacterBattleManager::Players().size());
    if (!manager->result()) {
        outcome.timeout = true;
        // The first stall is worth a look: who stands where, in which state.
        if (!_stallDump.empty()) {
            std::string error;
            if (!Engine::AutomationDump::Write(_stallDump, error)) Engine::Log::Error("mv-balance-sim: " + error);
            _stallDump.clear();
        }
        return outcome;
    }
    outcome.win = *manager->result();

    // The result popup opens after its delay, under the popup root; its plain claim pays at once.
    // Looking for it is a walk over objects, so it is done every tenth of a second, not every frame.
    const float before = DataCurrency::coin().value();
    const int lookEvery = std::max(1, int(kPopupLook / _step));
    for (int i = 0; i < int(kPopupLimit / _step); ++i) {
        Engine::Engine::Step(_step);
        if ((i + 1) % lookEvery != 0) continue;
        Engine::Transform* popups = Quorix::Framework::UIPopupHelper::popupRoot();
        auto* spin = popups ? popups->gameObject()->GetComponentInChildren<BattleResultSpin>()
                            : Engine::SceneManager::FindObjectOfType<BattleResultSpin>();
        if (!spin || !spin->btnClaim()) continue;
        if (!spin->isPaid()) spin->btnClaim()->onClick().Invoke();
        if (spin->isPaid()) break;
    }
    outcome.reward = DataCurrency::coin().value() - before;
    return outcome;
}

}  // namespace Tools
