#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Content::CurrencyArt {

inline constexpr Engine::Color kCoin{1.f, 0.80f, 0.24f, 1.f};
inline constexpr Engine::Color kGem{0.42f, 0.86f, 1.f, 1.f};
inline constexpr Engine::Color kOutline{0.10f, 0.07f, 0.12f, 1.f};

// A coin or a gem drawn `size` canvas units across, centred in `icon` (a UI object): layered
// procedural shapes that never take a tap.
void Coin(Engine::GameObject* icon, float size);
void Gem(Engine::GameObject* icon, float size);

}  // namespace Content::CurrencyArt
