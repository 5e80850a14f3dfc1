#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class IBattleProgress;

// The level's place within its group of levels: a row of N marks, the current one highlighted and
// those before it complete, over a bar filled to the current position. After the last mark of a
// group comes a full row, then the next group starts again from the first mark.
class BattleMilestone1 : public Quorix::Framework::CachedComponent {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;

    // Authored in the template, before the component starts.
    void SetProgress(std::shared_ptr<IBattleProgress> progress) { _progress = std::move(progress); }
    void SetImgMain(std::vector<Engine::Ref<Engine::Image>> images) { _imgMain = std::move(images); }
    void SetImgProgress(Engine::Image* image) { _imgProgress = image; }
    void SetTextures(Picture complete, Picture current, Picture incomplete) {
        _txrComplete = std::move(complete);
        _txrCurrent = std::move(current);
        _txrIncomplete = std::move(incomplete);
    }

    // The position shown: `index` mod (N + 1) with N marks.
    static int Position(int index, int count);

protected:
    void Start() override;
    // Shows position p: marks before p complete, mark p current, the rest incomplete; fill p / N.
    void Refresh(int position);
    int count() const { return int(_imgMain.size()); }
    IBattleProgress* progress() const { return _progress.get(); }

private:
    std::shared_ptr<IBattleProgress> _progress;
    std::vector<Engine::Ref<Engine::Image>> _imgMain;
    Engine::Ref<Engine::Image> _imgProgress;
    Picture _txrComplete;
    Picture _txrCurrent;
    Picture _txrIncomplete;
};

}  // namespace Game
