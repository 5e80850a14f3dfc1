/*
 * Fills one encyclopedia entry from a character template and shows or hides it as tabs change.
 * Construct copies the type, id and unlock state, then writes the texts and hangs the figure under
 * its root; from then on the tab event compares its type with the stored one.
 */
#include "game/meta/encyclopedia/EncyclopediaItem.h"

#include "framework/events/StaticBus.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/events/meta/EventEncyclopediaTab.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/FactoryMaterial.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterGUI.h"
#include "game/field/character/CharacterTemplate.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

using Quorix::Framework::StaticBus;

void EncyclopediaItem::Awake() {
    // Held until OnDestroy rather than while active, so an entry hidden by one tab stays
    // subscribed for the event that shows it again.
    StaticBus<EventEncyclopediaTab>::Subscribe(this, &EncyclopediaItem::StaticBus_EncyclopediaTab);
}

void EncyclopediaItem::OnDestroy() {
    StaticBus<EventEncyclopediaTab>::Unsubscribe(this, &EncyclopediaItem::StaticBus_EncyclopediaTab);
}

// Call it once per entry: each call adds another picture under the root.
void EncyclopediaItem::Construct(const CharacterTemplate& character) {
    const CharacterConfig& config = character.config();
    _characterType = config.type();
    _id = config.id();
    _unlocked = DataCharacter::GetUnlockState(config.type(), config.level());
    if (Engine::Text* text = _txtName.get()) text->SetText(_unlocked ? config.nickname() : s_lockedName);
    // The stats are written for a locked unit too; only the inactive stats object hides them.
    if (Engine::Text* text = _txtAttack.get()) text->SetText(UtilsNumber::Format(config.attackDamageFinal()));
    if (Engine::Text* text = _txtHP.get()) text->SetText(UtilsNumber::Format(config.health()));
    if (Engine::GameObject* go = _objStats.get()) go->SetActive(_unlocked);
    if (Engine::GameObject* go = _objLock.get()) go->SetActive(!_unlocked);
    Engine::Transform* root = _characterRoot.get();
    if (!root || config.gui().empty()) return;  // a rung without a menu picture shows its frame only
    if (Engine::GameObject* picture = UITemplate::Instantiate(config.gui(), root)) {
        picture->transform()->SetLocalScale({s_characterScale, s_characterScale, s_characterScale});
        // The locked look comes from swapping the material, so locked and unlocked units share one
        // picture template.
        if (!_unlocked)
            if (auto* gui = picture->GetComponentInChildren<CharacterGUI>())
                gui->SetMaterial(FactoryMaterial::encyclopediaCharacterLocked());
    }
}

void EncyclopediaItem::StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e) {
    cachedGameObject()->SetActive(e.characterType() == _characterType);
}

}  // namespace Game
