/*
 * Answers questions about the live UI: where to press a given object, and which buttons are on
 * show, as JSON. ClickPoint and Buttons share the same helpers for centre, visibility and
 * interactability, so a button the dump lists as interactable passes the same tests when a script
 * clicks it.
 */
#include "engine/automation/UiQuery.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CanvasScaling.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {
namespace {

std::optional<Vector2> CentreOf(const GameObject& go) {
    const RectTransform* rt = RectTransform::From(go.transform());
    if (!rt) return std::nullopt;
    std::array<Vector2, 4> corners;
    rt->GetWorldCorners(corners);
    // The midpoint of a diagonal is also right for a rotated rectangle. Corners at (100, 200) and
    // (300, 260) give (200, 230).
    return (corners[0] + corners[2]) * 0.5f;
}

bool Visible(const GameObject& go) { return CanvasGroup::AlphaOf(go.transform()) > 0.f; }

// An object without a Button passes when its canvas groups allow input, so a click can also aim at
// other kinds of UI object.
bool Interactable(const GameObject& go) {
    if (!CanvasGroup::InteractableOf(go.transform())) return false;
    const Button* button = go.GetComponent<Button>();
    return !button || (button->interactable() && button->enabled());
}

}  // namespace

std::optional<Vector2> UiQuery::ClickPoint(GameObject* target, const std::string& path, std::string& why) {
    // The null test must come first, as the later ones dereference the target. Only the first
    // failing test is reported.
    if (!target) {
        why = "no active object '" + path + "'";
        return std::nullopt;
    }
    auto centre = CentreOf(*target);
    if (!centre) {
        why = "'" + path + "' is not a UI object";
        return std::nullopt;
    }
    if (!Visible(*target)) {
        why = "'" + path + "' is not visible";
        return std::nullopt;
    }
    if (!Interactable(*target)) {
        why = "'" + path + "' is not interactable";
        return std::nullopt;
    }
    return centre;
}

std::string UiQuery::PathOf(const GameObject& object) {
    std::string path = object.name();
    // Climbs to the root, putting each parent in front: "Buy", "Shop/Buy", "Canvas/Shop/Buy".
    // Siblings with equal names share a path.
    for (Transform* t = object.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

nlohmann::json UiQuery::Buttons() {
    std::vector<Button*> buttons;
    SceneManager::FindObjectsOfType<Button>(buttons);
    // Created as an array explicitly, so that a screen without buttons gives [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (Button* b : buttons) {
        const GameObject& go = *b->gameObject();
        auto centre = CentreOf(go);
        // Buttons that cannot be pressed are still listed, with "interactable" false; disabled or
        // invisible ones are left out.
        if (!centre || !b->enabled() || !Visible(go)) continue;
        list.push_back({{"path", PathOf(go)},
                        {"name", go.name()},
                        {"interactable", Interactable(go)},
                        {"center", {{"x", centre->x}, {"y", centre->y}}}});
    }
    return list;
}

nlohmann::json UiQuery::CanvasSize() {
    return {{"width", CanvasScaling::kReferenceSize.x}, {"height", CanvasScaling::kReferenceSize.y}};
}

}  // namespace Engine
