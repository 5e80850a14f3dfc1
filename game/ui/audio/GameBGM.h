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

struct EventBattleStart;

// The home music: plays from the scene's first frame until the battle starts or the scene goes.
class GameBGM : public Quorix::Framework::CachedComponent {
public:
    const std::optional<Quorix::Framework::AudioConfig>& bgmHome() const { return _bgmHome; }
    // Authored in the template, before the component wakes.
    void SetBgmHome(Quorix::Framework::AudioConfig config) { _bgmHome = std::move(config); }

    // Stops the music that plays and loops `config`; with none, only stops. `config` must outlive
    // the music (StopBGM ends it).
    static void PlayBGM(const Quorix::Framework::AudioConfig* config);
    static void StopBGM();
    // The player of the music that plays, or nullptr.
    static Quorix::Framework::AudioScript* asBGM() { return s_asBGM.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleStart(const EventBattleStart& e);

    std::optional<Quorix::Framework::AudioConfig> _bgmHome;

    static inline Engine::Ref<Quorix::Framework::AudioScript> s_asBGM;
};

}  // namespace Game
