#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace Game {

class EventFieldMerge;

// Opens the new-unit popup when a merge reaches a unit level for the first time, and unlocks it.
class HomeNewCharacter : public Engine::Component {
public:
    // Authored in the template, before the component wakes.
    void SetNewCharacterPopup(std::string popupTemplate) { _newCharacterPopup = std::move(popupTemplate); }
    const std::string& newCharacterPopup() const { return _newCharacterPopup; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_FieldMerge(const EventFieldMerge& e);

    std::string _newCharacterPopup;
};

}  // namespace Game
