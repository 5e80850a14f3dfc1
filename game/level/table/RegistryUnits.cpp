/*
 * Looks units up in the character manager and holds back work that needs them until that manager
 * has initialised.
 */
#include "game/level/table/RegistryUnits.h"

#include <utility>

#include "framework/timing/WaitHelper.h"
#include "game/field/character/CharacterManager.h"

namespace Game {
namespace {

// Takes the action by value, so the coroutine keeps its own copy through the wait.
Engine::Routine AfterReady(std::function<void()> action) {
    co_await Engine::WaitUntil([] { return RegistryUnits::ready(); });
    action();
}

}  // namespace

bool RegistryUnits::ready() {
    return CharacterManager::hasInstance() && CharacterManager::instance()->initOK();
}

const CharacterConfig* RegistryUnits::Find(std::string_view id) {
    // Checked first, so GetById is not asked before the units are registered.
    if (!ready()) return nullptr;
    const CharacterTemplate* unit = CharacterManager::GetById(id);
    return unit ? &unit->config() : nullptr;
}

Engine::RoutineHandle RegistryUnits::WhenReady(std::function<void()> action) {
    if (ready()) {
        action();
        // No wait was started, so there is nothing for the caller to cancel.
        return {};
    }
    Quorix::Framework::WaitHelper* helper = Quorix::Framework::WaitHelper::instance();
    if (!helper) return {};  // quitting: nobody will play the table
    return helper->StartRoutine(AfterReady(std::move(action)));
}

}  // namespace Game
