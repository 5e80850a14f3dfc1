#pragma once

#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

// A picture painted on first use. A scene lists every picture it may show (the board's four
// backgrounds), and only the ones shown cost their painting at start-up. Copies share the painting.
class LazyTexture {
public:
    using Painter = std::function<std::shared_ptr<const Texture>()>;

    explicit LazyTexture(Painter painter);
    // One painted already.
    explicit LazyTexture(std::shared_ptr<const Texture> texture);

    // Paints on the first call; nullptr when the painter gave nothing.
    const std::shared_ptr<const Texture>& get() const;
    bool painted() const { return _state->painter == nullptr; }

private:
    struct State {
        Painter painter;
        std::shared_ptr<const Texture> texture;
    };
    std::shared_ptr<State> _state;
};

}  // namespace Engine
