/*
 * Keeps the label in step with the battle: Awake listens for wave changes, Start draws the current
 * state, and OnDestroy detaches.
 */
#include "game/economy/milestone/BattleWaveCounter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

void BattleWaveCounter::Awake() {
    // Refresh ignores the announced number and reads the source again, so the source must store
    // the new wave before raising the event.
    if (_progress) _waveListener = _progress->eventWaveChanged().Add([this](int) { Refresh(); });
}

void BattleWaveCounter::Start() {
    if (!_progress) Engine::Log::Error("BattleWaveCounter: '" + name() + "' has no battle progress");
    Refresh();
}

void BattleWaveCounter::OnDestroy() {
    if (_progress) _progress->eventWaveChanged().Remove(_waveListener);
}

void BattleWaveCounter::Refresh() {
    Engine::Text* label = text();
    if (!label || !_progress) return;
    const int wave = _progress->wave();
    label->SetText(wave > 0 ? "Wave " + std::to_string(wave) + "/" + std::to_string(_progress->waveCount()) : "");
}

}  // namespace Game
