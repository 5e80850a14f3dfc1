#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/types/BoosterType.h"

namespace Content::BoosterArt {

// A shape under `parent` that takes no taps, `offset` from its centre, turned by `degrees`.
Engine::Image* Piece(Engine::GameObject* parent, const char* name, Engine::Image::Shape shape, Engine::Color color,
                     Engine::Vector2 size, Engine::Vector2 offset = {}, float degrees = 0.f, float corner = 0.f);

// A booster's icon drawn in `icon` (a UI object about 110 units across) from a few shapes, so the
// kinds tell apart at a glance: the battle's booster buttons and the gift box's lists share it.
void Icon(Engine::GameObject* icon, Game::BoosterType type);

}  // namespace Content::BoosterArt
