#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The boss warning of the battle screen ("BossWarning"): a red band across the middle of the
// screen with the blinking warning, between two striped bars that slide in from either side.
class BossWarningBanner {
public:
    BossWarningBanner() = delete;

    static void Build(Engine::Transform* screen);
};

}  // namespace Content
