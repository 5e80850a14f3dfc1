#pragma once

#include <nlohmann/json.hpp>
#include <span>

#include "engine/core/Ref.h"
#include "engine/render/world/Camera.h"
#include "framework/core/CachedComponent.h"
#include "game/field/board/FieldManager.h"

namespace Content {

// The "board" section of the automation dump while the board exists: every slot of both grids with
// its centre in canvas units (where a script taps it) and its unit, and the level progress. Beside it
// the "bubble" section: null, or the player slot the bonus bubble floats over and the level it offers.
class FieldDump final : public Quorix::Framework::CachedComponent {
public:
    FieldDump(Game::FieldManager* fieldManager, Engine::Camera* camera)
        : _fieldManager(fieldManager), _camera(camera) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    nlohmann::json Build() const;
    nlohmann::json Slots(std::span<const Engine::Ref<Game::FieldSlot>> slots) const;
    nlohmann::json Bubble() const;

    Engine::Ref<Game::FieldManager> _fieldManager;
    Engine::Ref<Engine::Camera> _camera;
    int _section = 0;
    int _sectionBubble = 0;
};

}  // namespace Content
