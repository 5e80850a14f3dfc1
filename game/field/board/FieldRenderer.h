#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/LazyTexture.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventBattleInit.h"

namespace Game {

// The board's background picture, which changes every few levels, and its grid, which fades out when
// a battle begins. Only the background shown is ever painted.
class FieldRenderer final : public Quorix::Framework::CachedComponent {
public:
    using Pictures = std::vector<Engine::LazyTexture>;

    FieldRenderer(Engine::SpriteRenderer* grid, Engine::SpriteRenderer* background, Pictures sprBackgrounds,
                  int loopCycleCount = 5)
        : _grid(grid),
          _background(background),
          _sprBackgrounds(std::move(sprBackgrounds)),
          _loopCycleCount(loopCycleCount) {}

    // Every background it may show, for others that show the same pictures (painted once for all).
    const Pictures& backgrounds() const { return _sprBackgrounds; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One picture per `_loopCycleCount` levels, wrapping around the list; nullptr without pictures.
    const Engine::LazyTexture* BackgroundFor(int levelIndex) const;
    void StaticBus_BattleInit(const EventBattleInit&);

    Engine::Ref<Engine::SpriteRenderer> _grid;
    Engine::Ref<Engine::SpriteRenderer> _background;
    Pictures _sprBackgrounds;
    int _loopCycleCount;
    Engine::Tween _tween;
};

}  // namespace Game
