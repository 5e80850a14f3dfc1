#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {

// Enables a sibling from inside its own Update, the way gameplay code reacts to events.
class Enabler : public Component {
public:
    Component* target = nullptr;

protected:
    void Update() override {
        if (target) target->SetEnabled(true);
        target = nullptr;
    }
};

// An interface that is not a component, mixed in at different places of different components:
// looking it up is a cross-cast whose answer is remembered per type.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual int Touch() = 0;
};

class TouchFirst : public ITouchable, public Component {
public:
    int Touch() override { return 1; }
};

class TouchLast : public Component, public ITouchable {
public:
    double padding[3] = {};
    int Touch() override { return 2; }
};

class DestroyOnUpdate : public Component {
public:
    GameObject* victim = nullptr;
    bool victimAliveAfterDestroy = false;

protected:
    void Update() override {
        if (!victim) return;
        GameObject::Destroy(victim);
        victimAliveAfterDestroy = victim->name() == "victim";  // still valid until the frame ends
        victim = nullptr;
    }
};

// Has a Start and a late callback only, as most components have one frame callback or none.
class LateOnly : public Component {
public:
    LateOnly(Journal* journal, std::string label) : _journal(journal), _label(std::move(label)) {}

protected:
    void Start() override { _journal->push_back(_label + ".Start"); }
    void LateUpdate() override { _journal->push_back(_label + ".LateUpdate"); }

private:
    Journal* _journal;
    std::string _label;
};

}  // namespace

TEST_F(EngineTest, ActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    Frame(0.02f);  // exactly one physics step at the default 1/50 s
    // No FixedUpdate before Start: the first physics step of a new behaviour follows its Start.
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
    j.clear();
    Frame(0.02f);
    EXPECT_EQ(j, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectIsNotAwokenUntilFirstActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>(&j);
    Frame();
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));  // Awake once only
}

TEST_F(EngineTest, DisablingAnObjectSilencesItsWholeSubtree) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    mid->AddComponent<Recorder>(&j);
    leaf->AddComponent<Recorder>(&j);
    Frame();
    j.clear();

    root->SetActive(false);
    EXPECT_EQ(j, (Journal{"mid.OnDisable", "leaf.OnDisable"}));
    EXPECT_FALSE(leaf->activeInHierarchy());
    j.clear();
    Frame();
    EXPECT_TRUE(j.empty());

    // A child switched off by itself stays off when its parent comes back.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(j, (Journal{"mid.OnEnable"}));
}

TEST_F(EngineTest, FrameCallbacksRunInCreationOrderEvenAfterReEnabling) {
    auto* go = GameObject::Create("go");
    auto* first = go->AddComponent<Recorder>(&j, "first");
    go->AddComponent<Recorder>(&j, "second");
    Frame();
    first->SetEnabled(false);
    first->SetEnabled(true);
    j.clear();
    Frame(0.001f);
    EXPECT_EQ(j, (Journal{"first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(EngineTest, ComponentsWithSomeCallbacksGetThoseInCreationOrderAcrossReEnabling) {
    auto* go = GameObject::Create("go");
    auto* a = go->AddComponent<LateOnly>(&j, "a");
    go->AddComponent<Recorder>(&j, "b");
    auto* c = go->AddComponent<LateOnly>(&j, "c");
    c->SetEnabled(false);
    j.clear();
    Frame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Start", "b.Start", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    // Back after the runtime has learnt which callbacks `a` lacks; `c` starts late, between its siblings.
    j.clear();
    a->SetEnabled(false);
    a->SetEnabled(true);
    c->SetEnabled(true);
    Frame(0.02f);
    EXPECT_EQ(j, (Journal{"b.FixedUpdate", "c.Start", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

TEST_F(EngineTest, ComponentEnabledDuringUpdateStartsOnTheNextFrame) {
    auto* go = GameObject::Create("go");
    auto* enabler = go->AddComponent<Enabler>();
    auto* late = go->AddComponent<Recorder>(&j, "late");
    late->SetEnabled(false);
    j.clear();
    enabler->target = late;
    Frame(0.001f);
    EXPECT_EQ(j, (Journal{"late.OnEnable"}));
    j.clear();
    Frame(0.001f);
    EXPECT_EQ(j, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* killer = GameObject::Create("killer")->AddComponent<DestroyOnUpdate>();
    auto* victim = GameObject::Create("victim");
    auto* child = GameObject::Create("child", victim->transform());
    victim->AddComponent<Recorder>(&j);
    child->AddComponent<Recorder>(&j);
    Ref<GameObject> victimRef = victim;
    Ref<Recorder> recorderRef = child->GetComponent<Recorder>();
    killer->victim = victim;
    j.clear();
    Frame(0.001f);

    EXPECT_TRUE(killer->victimAliveAfterDestroy);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(recorderRef);
    // The victim's own frame still ran; then disable callbacks, then destroy callbacks.
    Journal expected{"victim.Start", "child.Start", "victim.Update", "child.Update", "victim.LateUpdate",
                     "child.LateUpdate", "victim.OnDisable", "child.OnDisable", "child.OnDestroy", "victim.OnDestroy"};
    EXPECT_EQ(j, expected);
}

TEST_F(EngineTest, DestroyImmediateAndComponentRefs) {
    auto* go = GameObject::Create("go");
    auto* rec = go->AddComponent<Recorder>(&j);
    Ref<Component> ref = rec;
    GameObject::DestroyImmediate(rec);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j, (Journal{"go.Awake", "go.OnEnable", "go.OnDisable", "go.OnDestroy"}));

    // A never-woken component gets no destroy callback.
    j.clear();
    go->SetActive(false);
    go->AddComponent<Recorder>(&j);
    GameObject::DestroyImmediate(go);
    EXPECT_TRUE(j.empty());
}

TEST_F(EngineTest, InterfaceLookUpsFindTheRightComponentEveryTime) {
    auto* plain = GameObject::Create("plain");
    plain->AddComponent<Recorder>(&j);
    auto* first = GameObject::Create("first");
    first->AddComponent<Recorder>(&j);
    auto* touchFirst = first->AddComponent<TouchFirst>();
    auto* last = GameObject::Create("last");
    auto* touchLast = last->AddComponent<TouchLast>();
    auto* gone = last->AddComponent<TouchFirst>();
    // Twice round: the first asks the hierarchy, the second uses what the first learnt.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(plain->GetComponent<ITouchable>(), nullptr);
        ASSERT_EQ(first->GetComponent<ITouchable>(), static_cast<ITouchable*>(touchFirst));
        ASSERT_EQ(last->GetComponent<ITouchable>(), static_cast<ITouchable*>(touchLast));
        EXPECT_EQ(first->GetComponent<ITouchable>()->Touch(), 1);
        EXPECT_EQ(last->GetComponent<ITouchable>()->Touch(), 2);
    }
    GameObject::DestroyImmediate(touchLast);
    EXPECT_EQ(last->GetComponent<ITouchable>(), static_cast<ITouchable*>(gone));
}

TEST_F(EngineTest, ComponentLookUpsRespectActivation) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", a->transform());
    auto* deep = b->AddComponent<Recorder>(&j);

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
    EXPECT_EQ(deep->GetComponentInParent<Recorder>(), deep);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);

    std::vector<Transform*> all;
    root->GetComponentsInChildren<Transform>(all, true);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(GameObject::Find("b"), nullptr);  // inactive objects are not found
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("b"), b);
}
