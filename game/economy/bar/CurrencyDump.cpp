/*
 * Publishes the saved balances and the counters' texts to the automation dump. Awake registers
 * three callbacks and keeps their ids, which OnDestroy uses to remove them. The callbacks capture
 * nothing and look up their data when they run.
 */
#include "game/economy/bar/CurrencyDump.h"

#include "engine/automation/AutomationDump.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/graphics/Text.h"
#include "game/core/data/DataCurrency.h"
#include "game/economy/bar/CurrencyCoinBar.h"
#include "game/economy/bar/CurrencyGemBar.h"

namespace Game {
namespace {

template <class TBar>
nlohmann::json Shown() {
    const TBar* bar = Engine::SceneManager::FindObjectOfType<TBar>();
    const Engine::Text* text = bar ? bar->txtCount() : nullptr;
    // Null means no counter or no label was found, which a reader can tell apart from an empty
    // text.
    return text ? nlohmann::json(text->text()) : nlohmann::json(nullptr);
}

}  // namespace

void CurrencyDump::Awake() {
    _coinSection = Engine::AutomationDump::AddSection(
        "coins", [] { return nlohmann::json(DataCurrency::coin().value()); });
    _gemSection = Engine::AutomationDump::AddSection(
        "gems", [] { return nlohmann::json(DataCurrency::gem().value()); });
    // Each inner pair starts with a string, so the JSON library builds an object here and not an
    // array.
    _countersSection = Engine::AutomationDump::AddSection("counters", [] {
        return nlohmann::json{{"coin", Shown<CurrencyCoinBar>()}, {"gem", Shown<CurrencyGemBar>()}};
    });
}

void CurrencyDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_coinSection);
    Engine::AutomationDump::RemoveSection(_gemSection);
    Engine::AutomationDump::RemoveSection(_countersSection);
}

}  // namespace Game
