#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class EventBattleResult;
class FieldManager;
struct EventBattleInit;

// The battle of one game scene from the battle button to the result: it sets the coin factor when
// the battle initialises and starts the fighting after a short delay; at the result it saves the
// level progress (the next level after a win, the lose streak after a loss), plays the result
// sound, opens the result popup with the reward after another delay, and reloads the scene once the
// reward has been paid. The first result of the scene is the one taken.
class BattleManager : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes.
    void SetFieldManager(FieldManager* board);
    void SetResultPopup(std::string templateName) { _resultPopup = std::move(templateName); }
    void SetStartDelay(float seconds) { _startDelay = seconds; }
    void SetResultDelay(float seconds) { _resultDelay = seconds; }

    // Coin factor of a battle: the player behind (best unit level below the enemy's), ahead, or equal.
    static float CoinEarnFactor(int levelMaxPlayer, int levelMaxEnemy);
    // The result of this scene's battle (true for a win); empty while it runs.
    const std::optional<bool>& result() const { return _result; }

protected:
    void Awake() override;
    // Logs the level start.
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleInit(const EventBattleInit&);
    void StaticBus_BattleResult(const EventBattleResult& e);
    static void SaveResult(bool isWin);
    static void PlayResultSound(bool isWin);
    void OpenResultPopup(bool isWin);

    Engine::Ref<FieldManager> _fieldManager;
    std::string _resultPopup;
    float _startDelay = 0.5f;
    float _resultDelay = 0.5f;
    Engine::Tween _tween;
    std::optional<bool> _result;
};

}  // namespace Game
