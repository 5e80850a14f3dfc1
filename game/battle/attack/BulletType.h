#pragma once

namespace Game {

// How a unit with an attack projectile fights.
enum class BulletType {
    None = 0,         // one projectile at the target
    Shuriken = 1,     // a fan of three
    DoubleArrow = 2,  // two, a moment apart
    Flame = 3,        // lights its flame, which burns by itself
    Saw = 4,          // switches its saw skill on
    Chase = 5,        // nothing: its charge skill does the damage
};

}  // namespace Game
