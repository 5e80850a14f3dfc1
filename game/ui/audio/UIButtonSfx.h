#pragma once

#include "engine/core/Component.h"
#include "engine/input/handlers/IPointerDownHandler.h"

namespace Quorix::Framework {
class AudioConfig;
}

namespace Game {

// Plays a press sound the moment a pointer goes down on its control, before the release.
class UIButtonSfx : public Engine::Component, public Engine::IPointerDownHandler {
public:
    const Quorix::Framework::AudioConfig* sfxOnClick() const { return _sfxOnClick; }
    // Optional; the sound plays after the press, so the config must live in a settings asset.
    void SetSfxOnClick(const Quorix::Framework::AudioConfig* config) { _sfxOnClick = config; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    const Quorix::Framework::AudioConfig* _sfxOnClick = nullptr;
};

}  // namespace Game
