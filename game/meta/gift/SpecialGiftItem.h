#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "game/meta/gift/SpecialGiftConfig.h"

namespace Game {

// One reward tile of the special gift: its picture and "x" with the quantity.
class SpecialGiftItem : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the tile wakes.
    void SetImgIcon(Engine::Transform* root) { _imgIcon = root; }
    void SetTextQuantity(Engine::Text* text) { _textQuantity = text; }

    void Construct(const SpecialGiftConfig& config);

    Engine::Text* textQuantity() const { return _textQuantity.get(); }

private:
    Engine::Ref<Engine::Transform> _imgIcon;
    Engine::Ref<Engine::Text> _textQuantity;
};

}  // namespace Game
