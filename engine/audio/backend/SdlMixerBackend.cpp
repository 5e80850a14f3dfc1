/*
 * Turns clips into mixer chunks in the device's own format and plays each on a channel whose index
 * is the voice id. Open starts SDL audio and reads back the real device format; Play gets a chunk
 * from ChunkFor and a channel from FreeVoice, then marks the voice busy until Stop. A voice holds
 * its clip, which keeps the cached chunk from being purged while the mixer reads it.
 */
#include "engine/audio/backend/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kMaxChannels = 256;
// Small enough for responsive one-shots, large enough not to underrun on a busy frame.
constexpr int kBufferFrames = 1024;

}  // namespace

// Chunks come from Mix_QuickLoad_RAW, so this frees the chunk but not its samples, which belong to
// Chunk::pcm.
void SdlMixerBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kDefaultFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Balances the successful init above, so a failed open leaves no audio subsystem reference
        // behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on other values than those requested, and conversion has to match the
    // real ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, std::uint16_t format, int channels)
    : _deviceFrequency(frequency), _deviceFormat(format), _deviceChannels(channels) {
    // An argument of -1 only asks for the current channel count. At least one voice is kept so
    // that doubling in FreeVoice can grow the list.
    _voices.resize(std::size_t(std::max(Mix_AllocateChannels(-1), 1)));
    Mix_AllocateChannels(int(_voices.size()));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Playback must halt before the chunks and their sample buffers go, and the chunks are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    _voices.clear();
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Pitch is baked into the samples, so each clip and percentage pair has its own chunk. A 44100 Hz
// clip at 200 percent is declared as 88200 Hz; on a 44100 Hz device it converts to half the frames
// and plays in half the time.
Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchPercent) {
    ChunkKey key{clip.get(), pitchPercent};
    if (auto it = _chunks.find(key); it != _chunks.end()) {
        if (it->second.clip.lock() == clip) return it->second.chunk.get();
        _chunks.erase(it);
    }
    // Chunks of clips nobody holds any more; no voice plays them, since voices hold their clip.
    std::erase_if(_chunks, [](const auto& entry) { return entry.second.clip.expired(); });

    // Declaring a faster source rate makes the converter resample to fewer frames: the pitch shift.
    const int sourceRate = std::max(1, int(std::lround(double(clip->frequency()) * pitchPercent / 100.0)));
    SDL_AudioCVT cvt;
    int needed = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, Uint8(clip->channels()), sourceRate, _deviceFormat,
                                   Uint8(_deviceChannels), _deviceFrequency);
    if (needed < 0) {
        Log::Error("Audio: cannot convert clip \"" + clip->name() + "\": " + SDL_GetError());
        return nullptr;
    }
    // data() synthesises the samples here if the worker has not made them yet, or waits while it
    // does.
    const std::size_t bytes = clip->data().size_bytes();
    Chunk entry;
    entry.clip = clip;
    // SDL converts in place, so the buffer needs room for the largest intermediate size: 1000
    // bytes with a multiplier of 4 take 4000.
    entry.pcm.resize(std::max<std::size_t>(bytes * std::size_t(std::max(cvt.len_mult, 1)), 4));
    std::memcpy(entry.pcm.data(), clip->data().data(), bytes);
    std::size_t converted = bytes;
    if (needed > 0) {
        cvt.buf = entry.pcm.data();
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("Audio: cannot convert clip \"" + clip->name() + "\": " + SDL_GetError());
            return nullptr;
        }
        converted = std::size_t(cvt.len_cvt);
    }
    // The buffer must have its final size before the chunk takes a pointer to it. Moving the entry
    // into the map later keeps the same heap storage, so that pointer stays valid.
    entry.pcm.resize(converted);
    entry.chunk.reset(Mix_QuickLoad_RAW(entry.pcm.data(), Uint32(converted)));
    if (!entry.chunk) {
        Log::Error("Audio: cannot make a chunk of clip \"" + clip->name() + "\": " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = entry.chunk.get();
    _chunks.emplace(key, std::move(entry));
    return chunk;
}

// Returns the lowest idle channel, or doubles the channels up to the limit, say from 8 to 16, and
// returns the first new one, 8. Gives -1 at the limit or when the mixer adds none.
int SdlMixerBackend::FreeVoice() {
    for (std::size_t i = 0; i < _voices.size(); ++i)
        if (!_voices[i].busy) return int(i);
    if (int(_voices.size()) >= kMaxChannels) {
        if (!_warnedFull) Log::Warning("Audio: all " + std::to_string(kMaxChannels) + " mixer channels busy; sounds beyond are silent");
        _warnedFull = true;
        return -1;
    }
    int first = int(_voices.size());
    int count = std::min(kMaxChannels, first * 2);
    count = Mix_AllocateChannels(count);
    _voices.resize(std::size_t(std::max(count, first)));
    return count > first ? first : -1;
}

int SdlMixerBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch, float volume) {
    if (!clip || clip->samples() == 0) return -1;  // nothing to hear; the source still keeps time
    // Whole percents bound the number of chunks per clip: 1.004 and 1.0 both become 100 and share
    // one.
    const int pitchPercent = int(std::lround(std::clamp(pitch, 0.25f, 4.f) * 100.f));
    Mix_Chunk* chunk = ChunkFor(clip, pitchPercent);
    if (!chunk) return -1;
    const int voice = FreeVoice();
    if (voice < 0) return -1;
    // Taken only after FreeVoice, which may resize the list and invalidate earlier references.
    Voice& v = _voices[std::size_t(voice)];
    v.volume = int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_Volume(voice, v.volume);  // before the first buffer, so it never starts loud
    // A loop count of -1 repeats until halted, 0 plays once. On failure the voice was never marked
    // busy, so its channel remains available.
    if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Audio: cannot play clip \"" + clip->name() + "\": " + Mix_GetError());
        return -1;
    }
    v.clip = clip;
    v.busy = true;
    ++_active;
    return voice;
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    if (!Valid(voice)) return;
    Voice& v = _voices[std::size_t(voice)];
    int level = int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    if (level == v.volume) return;  // each call takes the mixer's lock
    v.volume = level;
    Mix_Volume(voice, level);
}

void SdlMixerBackend::Pause(int voice) {
    if (Valid(voice)) Mix_Pause(voice);
}

void SdlMixerBackend::Resume(int voice) {
    if (Valid(voice)) Mix_Resume(voice);
}

void SdlMixerBackend::Stop(int voice) {
    if (!Valid(voice)) return;
    // The channel halts before the clip is released. A one-shot that has run out still counts as
    // busy until its source calls this.
    Mix_HaltChannel(voice);
    Voice& v = _voices[std::size_t(voice)];
    v.clip.reset();
    v.busy = false;
    --_active;
}

}  // namespace Engine
