#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/RigClip.h"
#include "engine/skeleton/RigPalette.h"
#include "engine/skeleton/RigWeapon.h"

namespace Engine {

enum class RigBodyShape { Box, Round, Barrel, Slim };
enum class RigHeadShape { Circle, Square, Oval };
enum class RigEyes { Normal, Angry, Glow };
// Bits of RigDescription::accessories.
enum class RigAccessory : std::uint32_t {
    Helmet = 1u << 0,
    Horns = 1u << 1,
    Crown = 1u << 2,
    Cape = 1u << 3,
    Shield = 1u << 4,
    Hat = 1u << 5,
    Tusks = 1u << 6,
};

// What a procedural rig looks like and which clips it has, as assets/Rigs/<kind>.json describes it
// (assets/Rigs/README.md documents the format). Sizes are in rig units: about 1 from the feet to the
// top of the head at scale 1, before the object's own scale.
struct RigDescription {
    struct Skin {
        std::string name;
        RigPalette palette;
    };

    std::string name = "default";
    float scale = 1.f;
    RigBodyShape bodyShape = RigBodyShape::Box;
    float bodyWidth = 0.34f;
    float bodyHeight = 0.36f;
    RigHeadShape headShape = RigHeadShape::Circle;
    float headSize = 0.3f;  // diameter
    RigEyes eyes = RigEyes::Normal;
    float armLength = 0.28f;
    float legLength = 0.28f;
    float limbWidth = 0.09f;
    RigWeapon weapon = RigWeapon::None;
    float weaponLength = 0.5f;
    std::uint32_t accessories = 0;
    // The "default" skin.
    RigPalette palette;
    std::vector<Skin> skins;
    std::vector<RigClip> clips;

    bool Has(RigAccessory accessory) const { return (accessories & std::uint32_t(accessory)) != 0; }
    // nullptr for an unknown name; "default" is the base palette.
    const RigClip* FindClip(std::string_view clip) const;
    const RigPalette* FindSkin(std::string_view skin) const;

    // A plain figure with the standard clips: idle, move, attack, hit, die, win, spawn, dance.
    static RigDescription Default();
    // Reads a rig document over the defaults. Every bad field logs an error naming `source` and the
    // field, and keeps its default; a document that is not an object gives the default rig.
    static RigDescription FromJson(const nlohmann::json& document, std::string_view source);
};

}  // namespace Engine
