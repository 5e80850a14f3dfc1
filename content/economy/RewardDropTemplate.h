#pragma once

namespace Content {

// "RewardDrop": the drifting reward bubble of the home screen. Its one UI object stretches across
// its parent's width, 260 canvas units tall; the drift turns 150 units from either edge.
void RegisterRewardDropTemplate();

}  // namespace Content
