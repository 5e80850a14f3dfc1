#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Renderer.h"

namespace Engine {

// A textured quad of `size` world units, placed by its pivot (0..1 from the bottom-left corner),
// moved, rotated and scaled with the transform.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(const Camera& camera) override;
    bool AddToCacheKey(const Camera& camera, CacheKey& key) const override;

private:
    std::shared_ptr<const Texture> _texture;
    Color _color = Color::white();
    Vector2 _size{1.f, 1.f};
    Vector2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Engine
