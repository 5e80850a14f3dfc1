#pragma once

#include "framework/core/CachedComponent.h"

namespace Game {

// Marks an object the developer's hide-UI setting takes off the screen; it does nothing itself.
class UIHidden : public Quorix::Framework::CachedComponent {};

}  // namespace Game
