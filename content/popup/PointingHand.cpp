/*
 * Draws a pointing hand from four rounded rectangles, two outlines and two fills, under an outer
 * object whose origin is the spot pointed at.
 */
#include "content/battle/BoosterArt.h"
#include "content/popup/PointingHand.h"

#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Content {

using namespace Engine;

namespace {
constexpr Color kHand{1.f, 0.92f, 0.82f, 1.f};
constexpr Color kHandEdge{0.45f, 0.3f, 0.2f, 1.f};
}  // namespace

GameObject* PointingHand(GameObject* parent) {
    // The outer object is the one returned, so callers can move it onto a target while the drawing
    // keeps its offset inside.
    GameObject* hand = GameObject::Create<RectTransform>("Hand", parent->transform());
    PopupLayout::Place(hand, {120.f, 160.f}, {0.f, 0.f});
    GameObject* shape = GameObject::Create<RectTransform>("Shape", hand->transform());
    PopupLayout::Place(shape, {120.f, 160.f}, {40.f, 110.f});
    using S = Image::Shape;
    // Order matters: each outline comes before its slightly larger-than-fill partner is covered,
    // leaving a rim of about 4 to 6 units. The finger's outline follows the palm so that it
    // separates the two.
    BoosterArt::Piece(shape, "Edge", S::RoundedRect, kHandEdge, {96.f, 96.f}, {0.f, 30.f}, 0.f, 36.f);
    BoosterArt::Piece(shape, "Palm", S::RoundedRect, kHand, {84.f, 84.f}, {0.f, 30.f}, 0.f, 32.f);
    BoosterArt::Piece(shape, "FingerEdge", S::RoundedRect, kHandEdge, {38.f, 88.f}, {-20.f, -30.f}, 0.f, 18.f);
    BoosterArt::Piece(shape, "Finger", S::RoundedRect, kHand, {28.f, 80.f}, {-20.f, -30.f}, 0.f, 14.f);
    return hand;
}

}  // namespace Content
