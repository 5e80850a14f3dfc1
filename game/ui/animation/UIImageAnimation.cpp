#include "game/ui/animation/UIImageAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Game {

void UIImageAnimation::Awake() {
    _image = GetComponent<Engine::RawImage>();
    if (!_image) Engine::Log::Error("UIImageAnimation: '" + name() + "' has no raw image");
    if (_frames.empty() || _fps <= 0) return;
    _sequence = Engine::Tweens::NewSequence();
    const float pause = 1.f / float(_fps);
    for (int i = 0; i < int(_frames.size()); ++i) {
        _sequence.AppendCallback([this, i] { SetFrame(i); });
        _sequence.AppendInterval(pause);
    }
    _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false).Pause();
}

void UIImageAnimation::OnEnable() {
    if (!_sequence.IsActive()) return;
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
