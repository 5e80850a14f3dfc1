#pragma once

namespace Game {

// The level-play records of the battle flow, one-based as analytics counts levels. The analytics
// facade lives in the service layer, which the game cannot include; the layer that sees both binds
// it at start-up. Unbound (tools, tests), the calls do nothing.
class GameHelper {
public:
    enum class PlayState { Play = 0, Win = 1, Lose = 2 };
    using LogPlayFunction = void (*)(PlayState state, int levelNumber);

    GameHelper() = delete;

    static void Bind(LogPlayFunction logPlay) { s_logPlay = logPlay; }
    static void LogLevelPlay(int levelIndex) { Log(PlayState::Play, levelIndex); }
    static void LogLevelWin(int levelIndex) { Log(PlayState::Win, levelIndex); }
    static void LogLevelLose(int levelIndex) { Log(PlayState::Lose, levelIndex); }

private:
    static void Log(PlayState state, int levelIndex) {
        if (s_logPlay) s_logPlay(state, levelIndex + 1);
    }

    static inline LogPlayFunction s_logPlay = nullptr;
};

}  // namespace Game
