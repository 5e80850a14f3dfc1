#pragma once

namespace Content {

// Registers every scene of the build list and every template. Called once at start-up, before the
// first scene loads.
void RegisterAll();

}  // namespace Content
