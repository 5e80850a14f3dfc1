/*
 * Registers one template per gift picture, each making a square icon object under the given root
 * and letting a draw function fill it. RegisterIcon holds the shared part, so the entries in
 * Register differ only in name and artwork.
 */
#include "content/meta/GiftIconTemplates.h"

#include "content/battle/BoosterArt.h"
#include "content/economy/CurrencyArt.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/RectTransform.h"

namespace Content {
namespace {

using namespace Engine;

constexpr float kSize = 110.f;

// The builder runs after this call has returned, so it captures by value. The name is kept as a
// bare pointer and must outlive the registration, as the class's constants do.
template <class Draw>
void RegisterIcon(const char* name, Draw draw) {
    Templates::Register(name, [name, draw](GameObject& root) {
        GameObject* icon = GameObject::Create<RectTransform>(name, root.transform());
        PopupLayout::Place(icon, {kSize, kSize});
        draw(icon);
    });
}

}  // namespace

void GiftIconTemplates::Register() {
    using Game::BoosterType;
    RegisterIcon(s_healing, [](GameObject* icon) { BoosterArt::Icon(icon, BoosterType::Healing); });
    RegisterIcon(s_rocket, [](GameObject* icon) { BoosterArt::Icon(icon, BoosterType::Rocket); });
    RegisterIcon(s_ice, [](GameObject* icon) { BoosterArt::Icon(icon, BoosterType::Ice); });
    RegisterIcon(s_knockBack, [](GameObject* icon) { BoosterArt::Icon(icon, BoosterType::KnockBack); });
    // Currency is drawn at 110 * 0.85 = 93.5 units, smaller than the icon's own square.
    RegisterIcon(s_coin, [](GameObject* icon) { CurrencyArt::Coin(icon, kSize * 0.85f); });
    RegisterIcon(s_gem, [](GameObject* icon) { CurrencyArt::Gem(icon, kSize * 0.85f); });
}

}  // namespace Content
