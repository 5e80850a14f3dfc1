#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Game {

struct StarterPackConfigItem;

// One entry of the starter pack popup: the unit's figure or the coin picture, and the quantity.
class StarterPackItem : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_scale = 0.26f;

    // Authored in the template, before the row wakes.
    void SetItemRoot(Engine::Transform* root) { _itemRoot = root; }
    void SetGoCurrency(Engine::GameObject* go) { _goCurrency = go; }
    void SetTxtQuantity(Engine::Text* text) { _txtQuantity = text; }

    Engine::Text* txtQuantity() const { return _txtQuantity.get(); }
    Engine::GameObject* goCurrency() const { return _goCurrency.get(); }

    // False, logged, for a unit id no unit has.
    bool Construct(const StarterPackConfigItem& item);

private:
    Engine::Ref<Engine::Transform> _itemRoot;
    Engine::Ref<Engine::GameObject> _goCurrency;
    Engine::Ref<Engine::Text> _txtQuantity;
    Engine::Ref<Engine::GameObject> _gui;
};

}  // namespace Game
