#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Content::PixelArt {

// Paints a picture pixel by pixel: `shade` answers the colour at each pixel centre (x right, y down,
// in pixels).
std::shared_ptr<const Engine::Texture> Paint(int width, int height,
                                             const std::function<Engine::Color(float x, float y)>& shade);

// How much of a pixel at distance `d` lies inside an edge at `edge` (a one-pixel soft edge).
float Coverage(float d, float edge);

}  // namespace Content::PixelArt
