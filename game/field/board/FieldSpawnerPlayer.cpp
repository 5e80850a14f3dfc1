#include "game/field/board/FieldSpawnerPlayer.h"

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSpawner.h"

namespace Game {

using Quorix::Framework::StaticBus;

void FieldSpawnerPlayer::Awake() {
    StaticBus<EventFieldSpawn>::Subscribe(this, &FieldSpawnerPlayer::StaticBus_FieldSpawn);
    // A board that woke before this component was added could not find it then.
    if (auto* board = GetComponent<FieldManager>()) board->ConnectSpawner(*this);
}

void FieldSpawnerPlayer::OnDestroy() {
    StaticBus<EventFieldSpawn>::Unsubscribe(this, &FieldSpawnerPlayer::StaticBus_FieldSpawn);
}

FieldSpawner* FieldSpawnerPlayer::spawner() {
    // Found at the first need: a request may come before this component has started.
    if (!_spawner) _spawner = GetComponent<FieldSpawner>();
    return _spawner.get();
}

void FieldSpawnerPlayer::Start() {
    const int index = DataBattle::index().value();
    const bool guided = !DataMaster::tutorialSkip().value();
    if (index == 0 && guided) {
        // The first level teaches the merge: two equal ranged units to drag onto each other.
        StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(CharacterType::Ranged, 0), 2));
        StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(CharacterType::Ranged, 0), 12));
    } else if (FieldSpawner* spawner = this->spawner()) {
        if (index == 1 && guided)
            spawner->SpawnPlayerTutorial();
        else
            spawner->SpawnPlayerFromData();
    }
    eventChanged.Invoke();
}

void FieldSpawnerPlayer::StaticBus_FieldSpawn(const EventFieldSpawn& e) {
    if (FieldSpawner* spawner = this->spawner()) {
        if (e.slotIndex() < 0)
            spawner->SpawnPlayerCharacter(e.data());
        else
            spawner->SpawnPlayerCharacter(e.data(), e.slotIndex());
    }
    eventChanged.Invoke();
}

}  // namespace Game
