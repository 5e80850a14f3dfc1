/*
 * Starts from a default record, so a member the JSON lacks keeps 5 for coinWinFactor or 2 for
 * coinLoseFactor.
 */
#include "services/remote/BattleResultFactor.h"

#include "services/remote/JsonFieldReader.h"

namespace Quorix::Sdk {

BattleResultFactor BattleResultFactor::FromJson(const nlohmann::json& value) {
    BattleResultFactor factor;
    const JsonFieldReader reader(value);
    reader.Read("coinWinFactor", factor.coinWinFactor);
    reader.Read("coinLoseFactor", factor.coinLoseFactor);
    return factor;
}

}  // namespace Quorix::Sdk
