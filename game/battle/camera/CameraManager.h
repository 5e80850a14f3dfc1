#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/world/Camera.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class CameraFitRectTransform;
class EventBattleResult;
struct EventBattleInit;

// The game camera's three views: the board framed in the interface's free area at scene start,
// the battle view when the battle button is pressed, and the end view over the battlefield when
// the battle ends. Each view is world bounds fitted into a rect of the interface, the pivot
// saying where the bounds sit when the rect leaves room; the moves are tweened.
class CameraManager : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes. The fit lives on the same object.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetStart(Engine::RectTransform* rect, Engine::Rect bounds, Engine::Vector2 pivot = {0.5f, 0.5f}) {
        _rectStart = rect;
        _boundsStart = bounds;
        _pivotStart = pivot;
    }
    void SetBattle(Engine::RectTransform* rect, Engine::Rect bounds, Engine::Vector2 pivot = {0.5f, 0.5f}) {
        _rectBattle = rect;
        _boundsBattle = bounds;
        _pivotBattle = pivot;
    }
    void SetBoundsBattleEnd(Engine::Rect bounds) { _boundsBattleEnd = bounds; }
    void SetMove(float duration, Engine::Ease ease) {
        _duration = duration;
        _ease = ease;
    }

    Engine::Camera* camera() const { return _camera.get(); }
    // True while a move is under way.
    bool isMoving() const;

    // Half the view height of the end view: as wide as the end bounds, unless that is taller than
    // the battle bounds, then as tall as the end bounds.
    static float EndOrthographicSize(Engine::Rect boundsEnd, Engine::Rect boundsBattle, float aspect);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleInit(const EventBattleInit& e);
    void StaticBus_BattleResult(const EventBattleResult& e);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RectTransform> _rectStart;
    Engine::Ref<Engine::RectTransform> _rectBattle;
    Engine::Rect _boundsStart{};
    Engine::Rect _boundsBattle{};
    Engine::Rect _boundsBattleEnd{};
    Engine::Vector2 _pivotStart{0.5f, 0.5f};
    Engine::Vector2 _pivotBattle{0.5f, 0.5f};
    float _duration = 0.5f;
    Engine::Ease _ease = Engine::Ease::InOutSine;
    // Holds the one camera tween, so each move replaces the one before.
    Engine::Ref<CameraFitRectTransform> _fitRectTransform;
};

}  // namespace Game
