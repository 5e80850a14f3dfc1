#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "game/core/types/CharacterType.h"

namespace Game {

class CharacterTemplate;
class EventEncyclopediaTab;

// One unit of the encyclopedia: its figure, and its name and stats once unlocked; a locked unit is a
// dark silhouette named "???". Shown only under its kind's tab.
class EncyclopediaItem : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_characterScale = 0.5f;
    static constexpr const char* s_lockedName = "???";

    // Authored in the template, before the entry wakes.
    void SetTxtName(Engine::Text* text) { _txtName = text; }
    void SetTxtStats(Engine::Text* attack, Engine::Text* hp) {
        _txtAttack = attack;
        _txtHP = hp;
    }
    void SetCharacterRoot(Engine::Transform* root) { _characterRoot = root; }
    void SetObjLock(Engine::GameObject* go) { _objLock = go; }
    void SetObjStats(Engine::GameObject* go) { _objStats = go; }

    void Construct(const CharacterTemplate& character);

    CharacterType characterType() const { return _characterType; }
    const std::string& id() const { return _id; }
    bool unlocked() const { return _unlocked; }
    Engine::Text* txtName() const { return _txtName.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_EncyclopediaTab(const EventEncyclopediaTab& e);

    Engine::Ref<Engine::Text> _txtName;
    Engine::Ref<Engine::Text> _txtAttack;
    Engine::Ref<Engine::Text> _txtHP;
    Engine::Ref<Engine::Transform> _characterRoot;
    Engine::Ref<Engine::GameObject> _objLock;
    Engine::Ref<Engine::GameObject> _objStats;
    CharacterType _characterType = CharacterType::Melee;
    std::string _id;
    bool _unlocked = false;
};

}  // namespace Game
