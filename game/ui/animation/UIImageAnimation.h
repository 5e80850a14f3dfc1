#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ease/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// A frame-by-frame picture: the raw image beside it shows `frames` in turn at `fps`, repeated
// `loopCount` times (-1 for ever) in the chosen loop kind. The timeline is built once; enabling
// restarts it from the first frame, disabling pauses it.
class UIImageAnimation : public Quorix::Framework::CachedComponent {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;

    // Authored in the template, before the component wakes.
    void SetFrames(std::vector<Picture> frames) { _frames = std::move(frames); }
    void SetFps(int fps) { _fps = fps; }
    void SetLoops(int loopCount, Engine::LoopType loopType) {
        _loopCount = loopCount;
        _loopType = loopType;
    }

    const Engine::Sequence& sequence() const { return _sequence; }
    // Shows frame `frameIndex` (clamped into the list); nothing without frames or image.
    void SetFrame(int frameIndex);
    // The frame shown last, or -1.
    int frame() const { return _frame; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Picture> _frames;
    int _fps = 30;
    int _loopCount = -1;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Ref<Engine::RawImage> _image;
    Engine::Sequence _sequence;
    float _position = 0.f;
    int _frame = -1;
};

}  // namespace Game
