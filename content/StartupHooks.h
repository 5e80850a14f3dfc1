#pragma once

namespace Content {

// Runs the start-up hooks once per process, as soon as the first scene's objects exist: the game's
// boot (frame-rate rule, saved settings bound to audio, haptics and ads), the layer look-up and the
// services that hang on them.
void InstallStartupHooks();

}  // namespace Content
