/*
 * Adds two sections to the automation dump, one for both grids and one for the bonus bubble, each
 * a callback that reads the live board. Slots turns a grid into a list, and Bubble names its slot
 * by the same index, so the two sections can be matched. The callbacks last as long as the
 * component: Awake adds them and OnDestroy takes them away.
 */
#include "content/field/FieldDump.h"

#include <algorithm>

#include "engine/automation/AutomationDump.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "framework/core/EnumName.h"
#include "game/battle/character/Character.h"
#include "game/core/data/DataBattle.h"
#include "game/field/bubble/FieldBubble.h"
#include "game/field/bubble/FieldBubbleItem.h"

namespace Content {

void FieldDump::Awake() {
    _section = Engine::AutomationDump::AddSection("board", [this] { return Build(); });
    _sectionBubble = Engine::AutomationDump::AddSection("bubble", [this] { return Bubble(); });
}

// Both callbacks hold a pointer to this component, so they must be gone before it is. A section
// added in Awake needs its removal here.
void FieldDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_section);
    Engine::AutomationDump::RemoveSection(_sectionBubble);
}

nlohmann::json FieldDump::Build() const {
    nlohmann::json board = nlohmann::json::object();
    // Without a board the two grids are left out, but the level values don't depend on it and are
    // still written.
    if (const Game::FieldManager* field = _fieldManager.get()) {
        board["player"] = Slots(field->slotPlayer());
        board["enemy"] = Slots(field->slotEnemy());
    }
    board["levelIndex"] = Game::DataBattle::index().value();
    board["loseStreak"] = Game::DataBattle::loseStreak();
    return board;
}

nlohmann::json FieldDump::Bubble() const {
    const Game::FieldManager* field = _fieldManager.get();
    const auto* bubble = field ? field->GetComponent<Game::FieldBubble>() : nullptr;
    const Game::FieldBubbleItem* item = bubble ? bubble->item() : nullptr;
    if (!item || !bubble->slot()) return nullptr;
    const std::span<const Engine::Ref<Game::FieldSlot>> slots = field->slotPlayer();
    const auto it = std::find(slots.begin(), slots.end(), bubble->slot());
    // A slot outside the player's grid has no index to report, so it reads as no bubble.
    if (it == slots.end()) return nullptr;
    return {{"slot", it - slots.begin()}, {"level", item->characterData().level()}};
}

nlohmann::json FieldDump::Slots(std::span<const Engine::Ref<Game::FieldSlot>> slots) const {
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Game::FieldSlot* slot = slots[i].get();
        // An empty reference is skipped without renumbering: with slot 1 missing, the entries read
        // 0, 2, 3.
        if (!slot) continue;
        nlohmann::json entry{{"slot", i}};
        if (const Engine::Camera* camera = _camera.get()) {
            // Two steps: world to screen through the camera, then screen to canvas units, with the
            // depth dropped.
            const Engine::Vector3 screen = camera->WorldToScreenPoint(slot->transform()->position());
            const Engine::Vector2 canvas = Engine::Canvas::ScreenToCanvasPoint(screen.xy());
            entry["center"] = {{"x", canvas.x}, {"y", canvas.y}};
        }
        if (const Game::Character* unit = slot->character()) {
            const Game::CharacterConfig& config = unit->config();
            entry["unit"] = {{"id", config.id()},
                             {"type", Quorix::Framework::EnumName(config.type())},
                             {"level", config.level()}};
        } else {
            entry["unit"] = nullptr;
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Content
