#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/singleton/ComponentSingleton.h"
#include "game/core/pool/GamePoolConfig.h"
#include "game/core/pool/GamePoolItem.h"

namespace Game {

// Every unit, projectile and effect is spawned through here: GetItem hands out a copy of a configured
// template, and deactivating the copy gives it back. The pools are built by the first GamePool of the
// process (a later one, in a later scene, changes nothing). Pools of templates not kept across scenes
// are emptied on every change of the active scene, since their copies went with the old scene.
class GamePool final : public Quorix::Framework::ComponentSingleton<GamePool> {
public:
    explicit GamePool(std::vector<GamePoolConfig> configs = {}) : _configs(std::move(configs)) {}

    const std::vector<GamePoolConfig>& configs() const { return _configs; }

    // The most recently released copy of the template, or a new one, active. std::out_of_range when
    // the template is not configured (callers pass configured templates only); nullptr, with a logged
    // error, when the template cannot be built.
    static GamePoolItem* GetItem(std::string_view templateName);
    // Whether the scene's pool has that template, so GetItem will not throw.
    static bool HasItem(std::string_view templateName) { return s_pool && s_pool->find(templateName) != s_pool->end(); }
    // Builds copies until the template has `count` released ones, so that many are handed out without
    // building one; a template not in the pool is skipped. For scene loads: building is slow.
    static void PreWarm(std::string_view templateName, int count);
    // Tops every configured template up to its head start.
    static void PreWarmConfigured();
    // A pooled effect shown at `at` and handed back to the pool `seconds` later; nothing when the scene
    // pools no such effect. Taking it from the pool keeps a burst in a running battle allocation-free.
    static void ShowFor(std::string_view templateName, Engine::Vector3 at, float seconds);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<GamePoolItem::Pool> pool;
        bool keepAcrossScenes = false;
    };
    using Pools = std::map<std::string, Entry, std::less<>>;

    static std::shared_ptr<GamePoolItem::Pool> MakePool(const GamePoolConfig& config);
    void AppCallback_ActiveSceneChanged(const Engine::SceneManager::SceneInfo& previous,
                                        Engine::Scene& current);

    std::vector<GamePoolConfig> _configs;

    static inline std::unique_ptr<Pools> s_pool;
};

}  // namespace Game
