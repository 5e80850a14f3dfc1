#pragma once

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"
#include "game/core/events/field/EventFieldSpawn.h"

namespace Game {

class FieldSpawner;

// Fills the player's board when the scene starts (the saved board, or the guided boards of the first
// two levels) and answers spawn requests. Every fill raises eventChanged, placed or not.
class FieldSpawnerPlayer final : public Quorix::Framework::CachedComponent {
public:
    Quorix::Framework::EventList<> eventChanged;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FieldSpawner* spawner();
    void StaticBus_FieldSpawn(const EventFieldSpawn& e);

    Engine::Ref<FieldSpawner> _spawner;
};

}  // namespace Game
