#include "game/ui/animation/UIImageAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Game {

void UIImageAnimation::Awake() {
    _image = GetComponent<Engine::RawImage>();
    if (!_image) Engine::Log::Error("UIImageAnimation: '" + name() + "' has no raw image");
    if (_frames.empty() || _fps <= 0) return;
    // One pass runs a position from 0 to the frame count; frame i shows while the position is in
    // (i, i + 1]. Played backwards (yoyo) the frames come back in reverse down to the first, and an
    // incremental loop counts on through the frames again.
    const float count = float(_frames.size());
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::Tweens::To([this] { return _position; },
                                        [this](float position) {
                                            _position = position;
                                            const int n = int(_frames.size());
                                            const int i = position <= 0.f ? 0 : int(std::ceil(position)) - 1;
                                            SetFrame(i % n);
                                        },
                                        count, count / float(_fps))
                         .SetEase(Engine::Ease::Linear));
    _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false).Pause();
}

void UIImageAnimation::OnEnable() {
    if (!_sequence.IsActive()) return;
    _position = 0.f;
    SetFrame(0);
    _sequence.Restart();
}

void UIImageAnimation::OnDisable() { _sequence.Pause(); }

void UIImageAnimation::OnDestroy() { _sequence.Kill(); }

void UIImageAnimation::SetFrame(int frameIndex) {
    Engine::RawImage* image = _image.get();
    if (!image || _frames.empty()) return;
    _frame = std::clamp(frameIndex, 0, int(_frames.size()) - 1);
    image->SetTexture(_frames[std::size_t(_frame)]);
}

}  // namespace Game
