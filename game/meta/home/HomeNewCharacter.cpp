/*
 * Listens for merges on the event bus from Awake to OnDestroy and reacts to the first one that
 * yields a given type and level. That pair is recorded as unlocked in DataCharacter, then the
 * unit's template is looked up and handed to a popup made from the authored name. The stored
 * unlock state keeps later merges to the same level silent.
 */
#include "game/meta/home/HomeNewCharacter.h"

#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/events/field/EventFieldMerge.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/popup/NewCharacterPopup.h"

namespace Game {

using Quorix::Framework::StaticBus;

void HomeNewCharacter::Awake() { StaticBus<EventFieldMerge>::Subscribe(this, &HomeNewCharacter::StaticBus_FieldMerge); }

void HomeNewCharacter::OnDestroy() {
    StaticBus<EventFieldMerge>::Unsubscribe(this, &HomeNewCharacter::StaticBus_FieldMerge);
}

void HomeNewCharacter::StaticBus_FieldMerge(const EventFieldMerge& e) {
    const CharacterData& data = e.characterData();
    if (DataCharacter::GetUnlockState(data.type(), data.level())) return;
    // Saved before the lookup and the popup, so a failure in either still leaves the level
    // unlocked and the next such merge returns above.
    DataCharacter::SetUnlockState(data.type(), data.level(), true);
    DataCharacter::Save();
    const CharacterTemplate* unit = CharacterManager::Get(data);
    if (!unit) {
        Engine::Log::Error("HomeNewCharacter: no unit for level " + std::to_string(data.level()));
        return;
    }
    Quorix::Framework::UIPopupBehaviour* popup = Quorix::Framework::UIPopupHelper::Create(_newCharacterPopup);
    if (!popup) return;
    if (auto* newCharacter = popup->GetComponent<NewCharacterPopup>())
        newCharacter->Construct(*unit);
    else
        Engine::Log::Error("HomeNewCharacter: popup '" + _newCharacterPopup + "' has no NewCharacterPopup");
}

}  // namespace Game
