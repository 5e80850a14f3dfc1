/*
 * Checks the object pools from the generic one up to those that build scene objects. Objects come
 * from a create function or a template, go out through Get and return through Release or a
 * disposed handle, and the counts and callbacks are compared after each step. The store is last
 * in, first out, and many expectations rest on that order. The scene tests also check activation,
 * and what happens when a pooled object is destroyed or lacks the wanted component.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "framework/pool/ComponentPool.h"
#include "framework/pool/DefaultPool.h"
#include "framework/pool/DictionaryPool.h"
#include "framework/pool/ListPool.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/TemplatePool.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;

namespace FrameworkTests {

struct Item {
    int id = 0;
};
using ItemPtr = std::shared_ptr<Item>;

// A pool of numbered items that journals its callbacks.
class ItemPoolTest : public ::testing::Test {
protected:
    // Numbers items from 1 in order of creation, so an id tells whether an object is new or
    // reused. The callbacks capture the fixture, so the pool must not outlive it. The capacity
    // stays unset because a concurrent pool refuses a custom one.
    ObjectPool<ItemPtr> MakePool(std::uint32_t maxSize = 10000, bool concurrent = false) {
        return ObjectPool<ItemPtr>([this] { return std::make_shared<Item>(Item{++created}); },
                                   [this](ItemPtr& i) { journal.push_back("get" + std::to_string(i->id)); },
                                   [this](ItemPtr& i) { journal.push_back("release" + std::to_string(i->id)); },
                                   concurrent, true, ObjectPool<ItemPtr>::k_UnsetCapacityValue, maxSize);
    }
    int created = 0;
    std::vector<std::string> journal;
};

// The constructor call is wrapped in a function so that it throws inside the loop's try block and
// not while the table is built.
struct ArgumentCase {
    const char* name;
    std::function<void()> build;
    const char* message;
    const char* paramName;
};

TEST(ObjectPoolArgumentsTest, BadArgumentsFailWithTheirMessagesInOrder) {
    auto create = [] { return std::make_shared<Item>(); };
    using Pool = ObjectPool<ItemPtr>;
    // Some rows break several rules at once to pin the order of the checks: max size, then
    // capacity of a concurrent pool, then the create function. A null create with capacity 8 and
    // max size 0 reports maxSize; with max size 1 it reports defaultCapacity.
    const ArgumentCase cases[] = {
        {"max size 0", [&] { Pool(create, {}, {}, false, true, -1, 0); }, "Limit must be greater than 0", "maxSize"},
        {"concurrent with capacity", [&] { Pool(create, {}, {}, true, true, 8, 10); },
         "Concurrent pool variant can't have custom default capacity.", "defaultCapacity"},
        {"no create", [&] { Pool(nullptr); }, "Value cannot be null.", "actionCreate"},
        {"max size checked first", [&] { Pool(nullptr, {}, {}, true, true, 8, 0); }, "Limit must be greater than 0",
         "maxSize"},
        {"capacity checked before create", [&] { Pool(nullptr, {}, {}, true, true, 8, 1); },
         "Concurrent pool variant can't have custom default capacity.", "defaultCapacity"},
    };
    for (const ArgumentCase& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
            EXPECT_EQ(e.paramName(), c.paramName) << c.name;
        }
    }
    // Both sit on the edge of the rules: -1 passes as the capacity of a concurrent pool, and a
    // plain pool may have a capacity of 8 above its max size of 1.
    EXPECT_NO_THROW(Pool(create, {}, {}, true, true, -1, 1));
    EXPECT_NO_THROW(Pool(create, {}, {}, false, true, 8, 1));
}

TEST_F(ItemPoolTest, GetCreatesReleaseStoresAndTheLastReleasedComesOutFirst) {
    for (bool concurrent : {false, true}) {
        SCOPED_TRACE(concurrent ? "concurrent store" : "plain store");
        // Ids and journal start over because both rounds are held to the same expected journal.
        created = 0;
        journal.clear();
        auto pool = MakePool(10000, concurrent);
        ItemPtr a = pool.Get();
        EXPECT_EQ(pool.countAll(), 1);
        EXPECT_EQ(pool.countActive(), 1);
        EXPECT_EQ(pool.countInactive(), 0);

        ItemPtr b = pool.Get();
        pool.Release(a);
        pool.Release(b);
        EXPECT_EQ(pool.countInactive(), 2);
        EXPECT_EQ(pool.countActive(), 0);
        // b was released last, so it lies on top of a.
        EXPECT_EQ(pool.Get(), b);
        EXPECT_EQ(pool.Get(), a);
        EXPECT_EQ(pool.countAll(), 2);
        EXPECT_EQ(journal, (std::vector<std::string>{"get1", "get2", "release1", "release2", "get2", "get1"}));
    }
}

TEST_F(ItemPoolTest, ReleasesBeyondMaxSizeAreNotKeptNorCountedOff) {
    auto pool = MakePool(2);
    // A braced list is evaluated left to right, so the items get ids 1, 2 and 3 in array order.
    ItemPtr items[3] = {pool.Get(), pool.Get(), pool.Get()};
    for (ItemPtr& i : items) pool.Release(i);
    EXPECT_EQ(pool.countInactive(), 2);
    // The refused release does not lower countAll, so 3 - 2 leaves one object counted as active
    // although all three were released.
    EXPECT_EQ(pool.countAll(), 3);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(journal.back(), "release3");  // onRelease still runs on the one not kept
    EXPECT_EQ(pool.Get(), items[1]);
}

TEST_F(ItemPoolTest, TryGetPutsTheOthersBackReversedAndNeverCreates) {
    auto pool = MakePool();
    pool.PreWarm(4);  // store, top first: 4 3 2 1
    EXPECT_EQ(pool.countAll(), 4);
    // Forget anything logged so far, so that the journal shows TryGet alone.
    journal.clear();

    ItemPtr found;
    EXPECT_TRUE(pool.TryGet([](const ItemPtr& i) { return i->id == 2; }, found));
    EXPECT_EQ(found->id, 2);
    // Only the match runs the get callback; 4 and 3 leave the store and return without an entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"get2"}));
    // 4 and 3 were popped before 2 matched and went back in that order: top first 3 4 1.
    EXPECT_EQ(pool.Get()->id, 3);
    EXPECT_EQ(pool.Get()->id, 4);
    EXPECT_EQ(pool.Get()->id, 1);

    // These are new objects the pool never created. Release takes them all the same, and created
    // stays at 4.
    for (int id : {1, 4, 3}) pool.Release(std::make_shared<Item>(Item{id}));  // top first: 3 4 1
    // Starts non-null so that the check below proves a failed TryGet clears the output.
    ItemPtr none = std::make_shared<Item>();
    EXPECT_FALSE(pool.TryGet([](const ItemPtr& i) { return i->id == 99; }, none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(pool.countInactive(), 3);
    EXPECT_EQ(pool.countAll(), 4);
    EXPECT_EQ(pool.Get()->id, 1);  // the whole store went back reversed
    EXPECT_EQ(pool.Get()->id, 4);
    EXPECT_EQ(pool.Get()->id, 3);
    EXPECT_EQ(created, 4);
}

TEST_F(ItemPoolTest, ClearDropsTheStoreAndResetsTheCount) {
    auto pool = MakePool();
    ItemPtr kept = pool.Get();
    pool.PreWarm(2);
    pool.Clear();
    // The count drops to 0 even though kept is still out.
    EXPECT_EQ(pool.countAll(), 0);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_EQ(kept->id, 1);  // dropped objects are not destroyed for those who hold them
    // Ids 1 to 3 went to kept and the two pre-warmed items, so an empty store makes number 4.
    EXPECT_EQ(pool.Get()->id, 4);
}

TEST_F(ItemPoolTest, APooledObjectGoesBackOnceWhenDisposed) {
    auto pool = MakePool();
    ItemPtr value;
    {
        PooledObject<ItemPtr> handle = pool.Get(value);
        EXPECT_EQ(value->id, 1);
        // A second handle on the same item and pool. Handles compare by what they refer to, and
        // equal ones must hash alike.
        PooledObject<ItemPtr> same(value, &pool);
        EXPECT_TRUE(handle == same);
        EXPECT_EQ(std::hash<PooledObject<ItemPtr>>{}(handle), std::hash<PooledObject<ItemPtr>>{}(same));
        same.Dispose();
        // A handle releases at most once, so the second Dispose leaves the store at 1.
        same.Dispose();
        EXPECT_EQ(pool.countInactive(), 1);
        // The pending release moves along with the handle. When the block ends, moved releases the
        // same item a second time, which brings the store to 2.
        PooledObject<ItemPtr> moved = std::move(handle);
    }
    EXPECT_EQ(pool.countInactive(), 2);  // the moved-from handle released nothing
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "release1"), 2);  // no double-release guard
}

TEST(CollectionPoolTest, ListsAndMapsComeBackEmptyAndAreReused) {
    auto list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    // The address is noted before the list is moved away, to recognise the same vector later.
    std::vector<int>* address = list.get();
    ListPool<int>::Release(std::move(list));
    auto again = ListPool<int>::Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_TRUE(again->empty());
    // The list is emptied but keeps its buffer, which is what reuse saves.
    EXPECT_GE(again->capacity(), 3u);
    ListPool<int>::Release(again);

    std::shared_ptr<std::unordered_map<std::string, int>> map;
    {
        // The handle needs a name to live until the end of the block; its destructor returns the
        // map, while the outer pointer still allows the comparison below.
        auto handle = DictionaryPool<std::string, int>::Get(map);
        (*map)["coins"] = 5;
    }
    auto reused = DictionaryPool<std::string, int>::Get();
    EXPECT_EQ(reused, map);
    EXPECT_TRUE(reused->empty());
}

TEST(DefaultPoolTest, MakesPlainObjects) {
    DefaultPool<Item> pool;
    auto item = pool.Get();
    item->id = 7;
    pool.Release(item);
    // The 7 survives the round trip: the same object comes back, and nothing resets its fields.
    EXPECT_EQ(pool.Get()->id, 7);
    EXPECT_EQ(pool.countAll(), 1);
}

// The counter is raised by a pool's creation callback, to show how often that runs.
class Bullet : public Engine::Component {
public:
    int created = 0;
};

class ScenePoolTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The builder fills in a root object it is given. "Empty" adds no component, for the case
        // where the wanted one is absent.
        Engine::Templates::Register("Bullet", [](GameObject& root) { root.AddComponent<Bullet>(); });
        Engine::Templates::Register("Empty", [](GameObject&) {});
    }
    void TearDown() override {
        // The world is shut down first, and the templates are cleared after it.
        FrameworkTest::TearDown();
        Engine::Templates::Clear();
    }
};

TEST_F(ScenePoolTest, PreWarmedTemplateCopiesWaitInactiveAndComeOutActive) {
    TemplatePool pool("Bullet", 4);
    pool.PreWarm(3);
    EXPECT_EQ(pool.countAll(), 3);
    EXPECT_EQ(pool.countInactive(), 3);
    std::vector<GameObject*> roots;
    Engine::SceneManager::activeScene()->GetRootGameObjects(roots);
    ASSERT_EQ(roots.size(), 3u);
    for (GameObject* go : roots) {
        EXPECT_EQ(go->name(), "Bullet");
        EXPECT_FALSE(go->activeSelf());
    }
    Ref<GameObject> taken = pool.Get();
    // Roots are listed in creation order, so the last one made is on top of the store.
    EXPECT_EQ(taken.get(), roots[2]);
    EXPECT_TRUE(taken->activeSelf());
    pool.Release(taken);
    EXPECT_FALSE(taken->activeSelf());
}

TEST_F(ScenePoolTest, AComponentPoolActivatesUnlessItOnlyWatchesCreation) {
    ComponentPool<Bullet> shown("Bullet", -1);
    Ref<Bullet> bullet = shown.Get();
    ASSERT_TRUE(bullet);
    shown.Release(bullet);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    EXPECT_EQ(shown.Get(), bullet);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());

    // Given a creation callback, the pool no longer switches objects on or off by itself.
    ComponentPool<Bullet> watched("Bullet", [](Bullet& b) { ++b.created; }, 2);
    Ref<Bullet> quiet = watched.Get();
    // Switched off by hand so that an activation by Release or Get would be noticed.
    quiet->gameObject()->SetActive(false);
    watched.Release(quiet);
    EXPECT_FALSE(quiet->gameObject()->activeSelf());
    EXPECT_EQ(watched.Get(), quiet);
    EXPECT_FALSE(quiet->gameObject()->activeSelf());  // the pool leaves activation to its owner
    // Two Gets but one creation, so the callback ran once.
    EXPECT_EQ(quiet->created, 1);

    // A destroyed pooled object comes out empty instead of dangling.
    watched.Release(quiet);
    GameObject::DestroyImmediate(quiet->gameObject());
    EXPECT_FALSE(watched.Get());

    Engine::LogCapture log;
    // The template builds an object without a Bullet, so Get returns an empty reference and logs
    // the reason.
    ComponentPool<Bullet> wrong("Empty", 1);
    EXPECT_FALSE(wrong.Get());
    EXPECT_TRUE(log.Contains("ComponentPool: template 'Empty' has no FrameworkTests.Bullet component"));
}

}  // namespace FrameworkTests
