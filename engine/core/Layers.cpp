#include "engine/core/Layers.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {
using LayerNames = std::array<std::string, LayerMask::kLayerCount>;

LayerNames BuiltInNames() {
    LayerNames n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    // The project's own layers. Battle units stand on their side's layer; projectiles fly on their
    // own, so they never test against each other. Only the board's bonus bubbles sit on
    // "FieldBubble", so a ray cast against it finds nothing else.
    n[8] = "Player";
    n[9] = "Enemy";
    n[10] = "FieldBubble";
    n[11] = "Projectile";
    return n;
}

LayerNames& Names() {
    static LayerNames names = BuiltInNames();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[std::size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kLayerCount) return empty;
    return Names()[std::size_t(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask::SetLayerName: layer " + std::to_string(layer) + " out of range");
        return false;
    }
    Names()[std::size_t(layer)] = std::move(name);
    return true;
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

void LayerMask::Reset() { Names() = BuiltInNames(); }

}  // namespace Engine
