/*
 * Runs the stored painter at the first get() and then drops it, so its result, even a null one, is
 * what each copy sharing the state returns afterwards.
 */
#include "engine/render/LazyTexture.h"

namespace Engine {

LazyTexture::LazyTexture(Painter painter) : _state(std::make_shared<State>(State{std::move(painter), nullptr})) {}

LazyTexture::LazyTexture(std::shared_ptr<const Texture> texture)
    : _state(std::make_shared<State>(State{nullptr, std::move(texture)})) {}

const std::shared_ptr<const Texture>& LazyTexture::get() const {
    if (_state->painter) {
        _state->texture = _state->painter();
        _state->painter = nullptr;
    }
    return _state->texture;
}

}  // namespace Engine
