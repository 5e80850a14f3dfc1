/*
 * Empties the mission progress together with its badge count, leaving the draw time untouched.
 */
#include "game/core/data/DataMission.h"

namespace Game {

void DataMission::ClearData() {
    datas().clear();
    claimableCount().SetValue(0);
}

}  // namespace Game
