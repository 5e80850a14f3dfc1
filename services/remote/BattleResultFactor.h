#pragma once

#include <nlohmann/json.hpp>

namespace Quorix::Sdk {

// The coin multipliers of the battle result: the coins earned in battle times the factor of the outcome.
struct BattleResultFactor {
    float coinWinFactor = 5.f;
    float coinLoseFactor = 2.f;

    // Members of `value` override the defaults; throws JsonFieldError on a member of another type.
    static BattleResultFactor FromJson(const nlohmann::json& value);
    nlohmann::json ToJson() const {
        return {{"coinWinFactor", coinWinFactor}, {"coinLoseFactor", coinLoseFactor}};
    }
};

}  // namespace Quorix::Sdk
