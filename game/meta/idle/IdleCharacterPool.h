#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Game {

class IdleCharacter;

// The wanderers of the home screen: `count` copies of the wanderer template made at start, inactive
// and parked out of view; an inactive copy is free. It lives with the game scene, so each home
// screen starts from a fresh set.
class IdleCharacterPool final : public Quorix::Framework::ComponentSingleton<IdleCharacterPool> {
public:
    // Authored in the template, before the component wakes.
    void SetTemplate(std::string templateName, int count) {
        _template = std::move(templateName);
        _count = count;
    }

    // The first free wanderer in creation order, or a new copy when all are out (still inactive);
    // nullptr without a pool or when the template makes no wanderer.
    static IdleCharacter* Get();
    std::size_t size() const { return _pool.size(); }
    // Wanderers on the screen that still live (the dying are not counted); 0 without a pool.
    static int AliveCount();

protected:
    bool keepAcrossScenes() const override { return false; }
    void Awake() override;

private:
    IdleCharacter* Make();

    std::string _template;
    int _count = 20;
    std::vector<Engine::Ref<IdleCharacter>> _pool;
};

}  // namespace Game
