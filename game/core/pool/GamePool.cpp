/*
 * Hands out reusable copies of configured templates from one static map of pools, which Awake
 * builds and the shutdown hook drops. GetItem takes an idle copy or has the create action from
 * MakePool build one; deactivating the copy gives it back. PreWarm and ShowFor go through GetItem
 * too, so they follow the same path. Start subscribes to scene changes, which empty the pools of
 * templates not kept across scenes.
 */
#include "game/core/pool/GamePool.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "framework/app/AppCallback.h"
#include "framework/pool/SceneObjectActivation.h"

namespace Game {

using Quorix::Framework::AppCallback;

void GamePool::Awake() {
    ComponentSingleton::Awake();
    if (!isInstance() || s_pool) return;
    // A torn-down world (tests, engine shutdown) builds its pools anew; copies still alive then find
    // their pool gone and return nowhere.
    static const bool s_hooked = [] {
        // Registered once through the static, however often the pools are built again.
        Engine::Engine::AddShutdownHook([] { s_pool.reset(); });
        return true;
    }();
    (void)s_hooked;
    s_pool = std::make_unique<Pools>();
    for (const GamePoolConfig& config : _configs) {
        // try_emplace leaves an existing entry alone, so the pool made for a repeated name is
        // simply dropped.
        auto [it, added] =
            s_pool->try_emplace(config.item(), Entry{MakePool(config), config.keepAcrossScenes()});
        if (!added)
            Engine::Log::Error("GamePool: template '" + config.item() +
                               "' is configured twice; the first entry is used");
    }
}

void GamePool::Start() {
    if (!isInstance()) return;
    if (AppCallback* app = AppCallback::instance())
        app->eventActiveSceneChanged.Subscribe(this, &GamePool::AppCallback_ActiveSceneChanged);
}

void GamePool::OnDestroy() {
    if (isInstance() && AppCallback::hasInstance())
        AppCallback::instance()->eventActiveSceneChanged.Unsubscribe(
            this, &GamePool::AppCallback_ActiveSceneChanged);
    ComponentSingleton::OnDestroy();
}

std::shared_ptr<GamePoolItem::Pool> GamePool::MakePool(const GamePoolConfig& config) {
    using Handle = Engine::Ref<GamePoolItem>;
    // The copies learn their pool, which only exists once the create action is in it.
    auto self = std::make_shared<std::weak_ptr<GamePoolItem::Pool>>();
    // The shared holder keeps only a weak pointer: the pool owns this action, so a strong one
    // would form a cycle and the pool would never be freed.
    auto create = [name = config.item(), keep = config.keepAcrossScenes(), self]() -> Handle {
        Engine::GameObject* copy = Engine::Templates::Instantiate(name);
        if (!copy) return {};
        GamePoolItem* item = copy->GetComponent<GamePoolItem>();
        if (!item) {
            Engine::Log::Error("GamePool: template '" + name + "' has no GamePoolItem");
            // Without this the unusable copy would stay behind in the scene.
            Engine::GameObject::Destroy(copy);
            return {};
        }
        item->Construct(self->lock());
        if (keep) Engine::SceneManager::DontDestroyOnLoad(copy);
        return item;
    };
    auto pool = std::make_shared<GamePoolItem::Pool>(
        std::move(create), &Quorix::Framework::ActivatePooled<Handle>,
        &Quorix::Framework::DeactivatePooled<Handle>, false, true, GamePoolItem::Pool::k_UnsetCapacityValue,
        GamePoolItem::Pool::kDefaultMaxSize);
    *self = pool;
    return pool;
}

GamePoolItem* GamePool::GetItem(std::string_view templateName) {
    // With no pools the iterator is a mere placeholder that must not be compared, hence the test
    // of s_pool first in the next condition.
    const auto it = s_pool ? s_pool->find(templateName) : Pools::iterator{};
    if (!s_pool || it == s_pool->end())
        throw std::out_of_range("GamePool: template '" + std::string(templateName) + "' is not configured");
    GamePoolItem::Pool& pool = *it->second.pool;
    // A released copy that was later destroyed with a scene it had been moved into reads as empty.
    for (;;) {
        // Read before Get, which changes the count. If copies were idle, an empty result is a
        // destroyed one and the loop tries again; if none were, the build itself failed and trying
        // again could loop forever. With two idle copies, both destroyed, the first two rounds
        // read empty and the third builds.
        const bool creates = pool.countInactive() == 0;
        Engine::Ref<GamePoolItem> item = pool.Get();
        if (item || creates) return item.get();
    }
}

void GamePool::PreWarm(std::string_view templateName, int count) {
    const auto it = s_pool ? s_pool->find(templateName) : Pools::iterator{};
    if (!s_pool || it == s_pool->end()) return;
    // A count of 0 or less also ends here.
    if (it->second.pool->countInactive() >= count) return;
    // Taken and given back as a battle does: the pool's own PreWarm would release each copy twice,
    // since deactivating a copy releases it again.
    std::vector<Engine::Ref<GamePoolItem>> taken;
    // All copies are held until the end, since one given back at once would be handed out again.
    // For a count of 5 with 2 idle, the loop reuses 2 and builds 3, and then all 5 go back.
    for (int i = 0; i < count; ++i) {
        GamePoolItem* item = GetItem(templateName);
        if (!item) break;  // cannot be built: logged once
        taken.emplace_back(item);
    }
    for (const Engine::Ref<GamePoolItem>& item : taken)
        if (item) item->cachedGameObject()->SetActive(false);
}

void GamePool::PreWarmConfigured() {
    if (!hasInstance()) return;
    for (const GamePoolConfig& config : instance()->configs()) PreWarm(config.item(), config.preWarm());
}

void GamePool::AppCallback_ActiveSceneChanged(const Engine::SceneManager::SceneInfo&, Engine::Scene&) {
    if (!s_pool) return;
    // The entry stays in the map with an empty pool, so the next GetItem for that template builds
    // a new copy.
    for (auto& [name, entry] : *s_pool)
        if (!entry.keepAcrossScenes) entry.pool->Clear();
}

void GamePool::ShowFor(std::string_view templateName, Engine::Vector3 at, float seconds) {
    // HasItem is asked first because GetItem throws for a template that is not configured.
    GamePoolItem* effect = HasItem(templateName) ? GetItem(templateName) : nullptr;
    if (!effect) return;
    effect->cachedTransform()->SetPosition(at);
    // Holds a Ref, not a raw pointer, as the effect may be destroyed before the delay ends; the
    // call then does nothing.
    Engine::Tweens::DelayedCall(seconds, [ref = Engine::Ref<GamePoolItem>(effect)] {
        if (GamePoolItem* shown = ref.get()) shown->cachedGameObject()->SetActive(false);
    });
}

}  // namespace Game
