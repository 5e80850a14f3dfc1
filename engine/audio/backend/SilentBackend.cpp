/*
 * Hands out voice ids without making any sound: Play takes the lowest free slot in _busy, Stop
 * frees it again, and _active counts the taken slots.
 */
#include "engine/audio/backend/SilentBackend.h"

namespace Engine {

int SilentBackend::Play(const std::shared_ptr<const AudioClip>&, bool, float, float) {
    std::size_t voice = 0;
    while (voice < _busy.size() && _busy[voice]) ++voice;
    if (voice == _busy.size()) _busy.push_back(false);
    _busy[voice] = true;
    ++_active;
    return int(voice);
}

void SilentBackend::Stop(int voice) {
    if (voice < 0 || std::size_t(voice) >= _busy.size() || !_busy[std::size_t(voice)]) return;
    _busy[std::size_t(voice)] = false;
    --_active;
}

}  // namespace Engine
