/*
 * Plays the control's own sound on pointer down, or the factory's button click when none is set.
 */
#include "game/ui/audio/UIButtonSfx.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"

namespace Game {

void UIButtonSfx::OnPointerDown(Engine::PointerEventData&) {
    using namespace Quorix::Framework;
    AudioManager::Play(_sfxOnClick ? *_sfxOnClick : FactoryAudio::uiButtonClick(), false);
}

}  // namespace Game
