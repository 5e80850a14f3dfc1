#pragma once

namespace Game {

// The coin factors of the battle result, as the game reaches them: the reward is the coins earned
// in battle times the factor of the outcome. They are remotely configured values of the service
// layer, which the game cannot include; the layer that sees both binds them at start-up, so a
// changed remote value counts from the next result on. Unbound, the shipped defaults apply.
class BattleResultFactorLink {
public:
    struct Factors {
        float coinWinFactor = 5.f;
        float coinLoseFactor = 2.f;
    };
    using FactorsFunction = Factors (*)();

    BattleResultFactorLink() = delete;

    static void Bind(FactorsFunction factors) { s_factors = factors; }
    static Factors factors() { return s_factors ? s_factors() : Factors{}; }
    // The reward of a result: `coinEarnTotal` times the factor of the outcome, unrounded.
    static float Coins(bool isWin, float coinEarnTotal) {
        const Factors f = factors();
        return coinEarnTotal * (isWin ? f.coinWinFactor : f.coinLoseFactor);
    }

private:
    static inline FactorsFunction s_factors = nullptr;
};

}  // namespace Game
