#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class FieldManager;
struct EventBattleInit;
struct EventFieldChanged;

// Marks every unit on the player's board that has a merge partner (same kind and level), after each
// board change; the marks go when the battle starts. None during the guided first level.
class FieldMergeHint : public Quorix::Framework::CachedComponent {
public:
    void CheckMergeHint();
    void DisableMergeHint();
    // Player slot indexes showing a hint, in order.
    std::vector<int> hints() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FieldManager* manager();
    void StaticBus_FieldChanged(const EventFieldChanged& e);
    void StaticBus_BattleInit(const EventBattleInit& e);

    void SetHint(std::size_t index, bool enabled);

    Engine::Ref<FieldManager> _manager;
    // Reused by every check, so a board change allocates nothing once warmed up.
    std::vector<std::size_t> _open;
    std::vector<bool> _hint;
};

}  // namespace Game
