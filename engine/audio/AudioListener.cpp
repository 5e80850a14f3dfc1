/*
 * Registers the listener with AudioSystem only while enabled, so distance lookups skip disabled
 * ones.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace Engine {

void AudioListener::OnEnable() { AudioSystem::instance().Register(this); }

void AudioListener::OnDisable() { AudioSystem::instance().Unregister(this); }

}  // namespace Engine
