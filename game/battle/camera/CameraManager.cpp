/*
 * Takes the battle camera through three framings: Start sets the opening view at once, the init
 * event tweens to the battle view and the result event tweens to the end view. The first two are
 * fitted to interface rects, while the last needs only world bounds and the camera's aspect. Awake
 * makes sure a fit component exists before Start and the event handlers use it.
 */
#include "game/battle/camera/CameraManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "game/battle/camera/CameraFitRectTransform.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleResult.h"

namespace Game {

using Quorix::Framework::StaticBus;

// Sizes the view to the end bounds' width unless that makes it taller than the battle bounds, in
// which case the end bounds' height is used. With end bounds of 10 x 12 and an aspect of 0.5 the
// height is 20: under battle bounds 24 high the size is 10, under 18 high it falls back to 12 / 2
// = 6. An aspect of 0 also takes the height, avoiding the division.
float CameraManager::EndOrthographicSize(Engine::Rect boundsEnd, Engine::Rect boundsBattle, float aspect) {
    float height = aspect > 0.f ? boundsEnd.width / aspect : boundsEnd.height;
    if (height > boundsBattle.height) height = boundsEnd.height;
    return height * 0.5f;
}

void CameraManager::Awake() {
    _fitRectTransform = GetComponent<CameraFitRectTransform>();
    if (!_fitRectTransform) _fitRectTransform = cachedGameObject()->AddComponent<CameraFitRectTransform>();
    StaticBus<EventBattleInit>::Subscribe(this, &CameraManager::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Subscribe(this, &CameraManager::StaticBus_BattleResult);
}

void CameraManager::Start() {
    Engine::Camera* camera = _camera.get();
    const Engine::RectTransform* rect = _rectStart.get();
    CameraFitRectTransform* fit = _fitRectTransform.get();
    if (!camera || !rect || !fit) {
        Engine::Log::Error("CameraManager: '" + name() + "' has no camera or start view");
        return;
    }
    fit->Apply(*camera, CameraFitRectTransform::Compute(*rect, _boundsStart, _pivotStart));
}

void CameraManager::OnDestroy() {
    StaticBus<EventBattleInit>::Unsubscribe(this, &CameraManager::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Unsubscribe(this, &CameraManager::StaticBus_BattleResult);
}

bool CameraManager::isMoving() const {
    const CameraFitRectTransform* fit = _fitRectTransform.get();
    return fit && fit->isMoving();
}

void CameraManager::StaticBus_BattleInit(const EventBattleInit&) {
    Engine::Camera* camera = _camera.get();
    const Engine::RectTransform* rect = _rectBattle.get();
    CameraFitRectTransform* fit = _fitRectTransform.get();
    // A missing piece leaves the camera where it is.
    if (!camera || !rect || !fit) return;
    fit->ApplyAnimated(*camera, CameraFitRectTransform::Compute(*rect, _boundsBattle, _pivotBattle), _duration,
                       _ease);
}

void CameraManager::StaticBus_BattleResult(const EventBattleResult&) {
    Engine::Camera* camera = _camera.get();
    CameraFitRectTransform* fit = _fitRectTransform.get();
    if (!camera || !fit) return;
    const float size = EndOrthographicSize(_boundsBattleEnd, _boundsBattle, camera->aspect());
    // The centre of the end bounds is used directly, with no pivot or target rect to shift it.
    fit->ApplyAnimated(*camera, {_boundsBattleEnd.center(), size}, _duration, _ease);
}

}  // namespace Game
