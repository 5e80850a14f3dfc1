#pragma once

#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/audio/AudioConfig.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class AudioScript;
}

namespace Game {

class EventBattleResult;
struct EventBattleStart;

// The battle music: loops from the battle's start until its result or the scene goes. One battle
// music plays at a time, whichever component started it.
class BattleBGM : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes.
    void SetBgmBattle(Quorix::Framework::AudioConfig config) { _bgmBattle = std::move(config); }

    const std::optional<Quorix::Framework::AudioConfig>& bgmBattle() const { return _bgmBattle; }
    // The player of the battle music that plays, or nullptr.
    static Quorix::Framework::AudioScript* asBGM() { return s_asBGM.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleStart(const EventBattleStart& e);
    void StaticBus_BattleResult(const EventBattleResult& e);
    static void Stop();

    std::optional<Quorix::Framework::AudioConfig> _bgmBattle;

    static inline Engine::Ref<Quorix::Framework::AudioScript> s_asBGM;
};

}  // namespace Game
