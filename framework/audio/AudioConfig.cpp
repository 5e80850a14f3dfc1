/*
 * Resolves the recipe name to a clip and caches it.
 */
#include "framework/audio/AudioConfig.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"

namespace Quorix::Framework {

std::shared_ptr<const Engine::AudioClip> AudioConfig::clip() const {
    // A load that gave null is tried again on the next call.
    if (!_loaded && !_clip.empty()) _loaded = Engine::AudioLibrary::Load(_clip);
    return _loaded;
}

void AudioConfig::SetClip(std::shared_ptr<const Engine::AudioClip> clip) {
    // Name first: the move below empties `clip`.
    _clip = clip ? clip->name() : std::string();
    _loaded = std::move(clip);
}

}  // namespace Quorix::Framework
