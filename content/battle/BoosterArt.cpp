/*
 * Builds booster icons out of plain UI shapes. Icon picks a set of shapes by booster type and
 * calls Piece for each one; Piece makes the child object, places and turns it, and gives it a
 * coloured Image. Nothing is remembered between calls, so drawing twice into one object stacks a
 * second set on the first.
 */
#include "content/battle/BoosterArt.h"

#include "content/popup/PopupLayout.h"
#include "engine/ui/core/RectTransform.h"

namespace Content::BoosterArt {

using namespace Engine;
using Game::BoosterType;

Image* Piece(GameObject* parent, const char* name, Image::Shape shape, Color color, Vector2 size,
             Vector2 offset, float degrees, float corner) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    PopupLayout::Place(go, size, offset);
    go->transform()->SetLocalEulerAngles({0.f, 0.f, degrees});
    auto* image = go->AddComponent<Image>();
    image->SetShape(shape, corner);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The order of calls matters, since later pieces lie over earlier ones. A type without a case
// draws nothing.
void Icon(GameObject* icon, BoosterType type) {
    using S = Image::Shape;
    switch (type) {
        case BoosterType::AttackSpeed:  // a lightning bolt
            Piece(icon, "Upper", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {26.f, 70.f}, {8.f, 22.f}, -25.f);
            Piece(icon, "Lower", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {26.f, 70.f}, {-8.f, -22.f}, -25.f);
            Piece(icon, "Middle", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {50.f, 18.f}, {0.f, 0.f}, -25.f);
            break;
        case BoosterType::Healing:  // a red cross on a white disc
            Piece(icon, "Disc", S::Circle, Color::white(), {100.f, 100.f});
            Piece(icon, "Across", S::Rect, {0.9f, 0.2f, 0.25f, 1.f}, {66.f, 22.f});
            Piece(icon, "Down", S::Rect, {0.9f, 0.2f, 0.25f, 1.f}, {22.f, 66.f});
            break;
        case BoosterType::Rocket:  // a tilted rocket with a red nose and a flame
            Piece(icon, "Flame", S::Circle, {1.f, 0.6f, 0.15f, 1.f}, {30.f, 30.f}, {-30.f, -30.f});
            // The -45 degree turn lays the hull along the diagonal that holds the nose and flame.
            // The hull's half length is 45; the nose centre lies about 37 out with radius 17, so
            // its tip shows some 9 units past the hull.
            Piece(icon, "Hull", S::RoundedRect, {0.85f, 0.88f, 0.92f, 1.f}, {34.f, 90.f}, {0.f, 0.f}, -45.f, 14.f);
            Piece(icon, "Nose", S::Circle, {0.9f, 0.2f, 0.25f, 1.f}, {34.f, 34.f}, {26.f, 26.f});
            break;
        case BoosterType::Ice:  // a snowflake
            // Each bar crosses the centre, so turns of 0, 60 and 120 degrees give six arms.
            for (int i = 0; i < 3; ++i)
                Piece(icon, "Arm", S::RoundedRect, {0.6f, 0.9f, 1.f, 1.f}, {16.f, 100.f}, {}, 60.f * float(i), 6.f);
            Piece(icon, "Core", S::Circle, Color::white(), {30.f, 30.f});
            break;
        case BoosterType::KnockBack:  // a rising wave of three bars
            // From bottom to top the bars are 100, 82 and 64 wide, with alpha 1, 0.75 and 0.5.
            for (int i = 0; i < 3; ++i)
                Piece(icon, "Wave", S::RoundedRect, {0.55f, 0.75f, 1.f, 1.f - 0.25f * float(i)},
                      {100.f - 18.f * float(i), 16.f}, {0.f, -28.f + 28.f * float(i)}, 0.f, 8.f);
            break;
    }
}

}  // namespace Content::BoosterArt
