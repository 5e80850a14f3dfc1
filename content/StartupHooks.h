#pragma once

namespace Content {

// Binds the game to the services and runs the start-up hooks once per process, as soon as the first
// scene's objects exist: the service boot (which starts the services only when that scene is the
// splash), the game's boot (frame-rate rule, saved settings bound to audio, haptics and ads) and the
// layer look-up.
void InstallStartupHooks();

}  // namespace Content
