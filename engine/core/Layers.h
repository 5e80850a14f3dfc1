#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 named layers and masks over them.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);  // empty for unnamed or out-of-range layers
    static bool SetLayerName(int layer, std::string name);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
    static constexpr std::uint32_t Everything() { return 0xffffffffu; }

    // Back to the engine's built-in names.
    static void Reset();
};

}  // namespace Engine
