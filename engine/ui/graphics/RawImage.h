#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Texture;

// A texture, or a part of it, stretched over the rect (render captures, portraits).
class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    // The part shown, in fractions of the texture with the origin at its bottom-left, as the
    // mainstream engine has it; (0, 0, 1, 1) is all of it.
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

protected:
    void Draw(const UiDrawContext& context) override;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace Engine
