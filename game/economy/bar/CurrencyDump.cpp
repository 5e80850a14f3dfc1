#include "game/economy/bar/CurrencyDump.h"

#include "engine/automation/AutomationDump.h"
#include "game/core/data/DataCurrency.h"

namespace Game {

void CurrencyDump::Awake() {
    _coinSection = Engine::AutomationDump::AddSection(
        "coins", [] { return nlohmann::json(DataCurrency::coin().value()); });
    _gemSection = Engine::AutomationDump::AddSection(
        "gems", [] { return nlohmann::json(DataCurrency::gem().value()); });
}

void CurrencyDump::OnDestroy() {
    Engine::AutomationDump::RemoveSection(_coinSection);
    Engine::AutomationDump::RemoveSection(_gemSection);
}

}  // namespace Game
