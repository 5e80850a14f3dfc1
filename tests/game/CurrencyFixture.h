/*
 * Provides the canvas, templates, counters and timing helpers that currency UI tests share. Setup
 * tunes one config per currency and registers named templates for the icon, the end effect and the
 * two fly-ins. A counter made later refers to its fly-in by template name, and the fly-in gets its
 * config by address. Tests then change a balance or start a fly-in, step frames with Run, and
 * inspect the counter, its icons or the end events a recorder has counted.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/data/FieldCodec.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyGemSpreadEnd.h"
#include "game/economy/bar/CurrencyCoinBar.h"
#include "game/economy/bar/CurrencyGemBar.h"
#include "game/economy/spread/CurrencyCoinBarSpread.h"
#include "game/economy/spread/CurrencyGemBarSpread.h"
#include "game/economy/spread/CurrencySpread.h"
#include "game/economy/spread/CurrencySpreadConfig.h"

namespace GameTests {

// Coin and gem counters on a canvas, with fly-in templates built from configs the test tunes.
// The default timings give reachEndDelay = 0.7 s; the first icon lands then, the last at 0.9 s
// and the fly-in ends at 1 s.
class CurrencyTest : public GameTest {
public:
    // A hundredth of a second, so that the timings in tenths used below are whole numbers of
    // frames.
    static constexpr float kFrame = 1.f / 100.f;

    // Plain pointers into the scene, owning nothing: they must not be used once the object has
    // been destroyed.
    struct Counter {
        Engine::GameObject* object = nullptr;
        Game::CurrencyBar* bar = nullptr;
        Engine::Transform* target = nullptr;
        Engine::Text* label = nullptr;

        const std::string& text() const { return label->text(); }
        // The fly-in drawn just below the counter, or nullptr.
        Engine::GameObject* spread() const {
            Engine::Transform* parent = object->transform()->parent();
            const int index = object->transform()->GetSiblingIndex();
            // The first child has nothing drawn below it, and index - 1 would be out of range.
            if (index == 0) return nullptr;
            Engine::GameObject* before = parent->GetChild(index - 1)->gameObject();
            // The neighbour may be some other UI object, so it counts only if it carries a
            // CurrencySpread.
            return before->GetComponent<Game::CurrencySpread>() ? before : nullptr;
        }
    };

protected:
    Engine::RectTransform* canvas = nullptr;
    // The templates hold the addresses of these members, so tuning one again changes the very
    // config that a fly-in is given.
    Game::CurrencySpreadConfig coinConfig;
    Game::CurrencySpreadConfig gemConfig;
    // Where the spread template lays its spawn points out, around its root.
    std::vector<Engine::Vector2> spawnOffsets{{-40.f, 0.f}, {0.f, 40.f}, {40.f, 0.f}};

    void SetUp() override {
        GameTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->AddComponent<Engine::Canvas>();
        canvas = Engine::RectTransform::From(go->transform());
        // The empty braces give a null JSON value, which Tune treats as no overrides.
        Tune(coinConfig, Game::CurrencyType::Coin, {});
        Tune(gemConfig, Game::CurrencyType::Gem, {});
        // Icon and effect are registered under the names that the default config in Tune uses; the
        // two sides have to match.
        RegisterUi("TestIcon", [](Engine::GameObject& icon) { icon.AddComponent<Engine::Image>(); });
        RegisterUi("TestVfx", [](Engine::GameObject&) {});
        RegisterSpread("TestCoinSpread", coinConfig);
        RegisterSpread("TestGemSpread", gemConfig);
    }

    // The default test timings with `overrides` on top.
    static void Tune(Game::CurrencySpreadConfig& config, Game::CurrencyType type,
                     const nlohmann::json& overrides) {
        // Keys are the config's own field names, as FieldCodec expects. The moments quoted above
        // the class depend on these durations, so a test that overrides one has to work out its
        // times afresh.
        nlohmann::json json = {
            {"_type", int(type)},
            {"_iconTemplate", "TestIcon"},
            {"_vfxEnd", "TestVfx"},
            {"_fadeInDuration", 0.1},
            {"_fadeOutDuration", 0.1},
            {"_sequenceDelay", 0.1},
            {"_sequenceDuration", 0.2},
            {"_backDuration", 0.1},
            {"_backDistance", 20},
            {"_scaleDuration", 0.1},
            {"_scaleEase", "Linear"},
            {"_flyDuration", 0.3},
            {"_flyDelay", 0.1},
            {"_controlStart", {{"x", 100}, {"y", -50}}},
            {"_controlEnd", {{"x", 80}, {"y", -120}}},
        };
        // update replaces whole top-level entries: overriding _controlStart with only an x would
        // lose its y. It also throws on anything but an object, hence the check.
        if (overrides.is_object()) json.update(overrides);
        // Starts from a fresh config, so that values from an earlier Tune do not survive in fields
        // the JSON leaves out.
        config = Game::CurrencySpreadConfig();
        Quorix::Framework::FieldCodec::Decode(json, config);
    }

    // A UI template: one UI object named `name` under the template's root.
    static void RegisterUi(const std::string& name, std::function<void(Engine::GameObject&)> build) {
        // name and build are captured by value because the stored builder outlives this call.
        Engine::Templates::Register(name, [name, build](Engine::GameObject& root) {
            build(*Engine::GameObject::Create<Engine::RectTransform>(name, root.transform()));
        });
    }

    void RegisterSpread(const std::string& name, const Game::CurrencySpreadConfig& config) {
        // Captures the fixture and the config by reference, so the template may only be built
        // while the fixture is alive. Here config must be a lasting object such as coinConfig, not
        // a temporary.
        RegisterUi(name, [this, &config](Engine::GameObject& go) {
            using namespace Engine;
            auto* rt = RectTransform::From(go.transform());
            // Full stretch with no size difference makes the fly-in cover its parent exactly.
            rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
            rt->SetSizeDelta({0.f, 0.f});
            go.AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.4f, 0.5f});
            auto* spread = go.AddComponent<Game::CurrencySpread>();
            auto* root = GameObject::Create<RectTransform>("SpawnPointRoot", go.transform());
            std::vector<Ref<Transform>> points;
            // One spawn point per offset. With the defaults that is three: left of, above and
            // right of the root, 40 units away.
            for (Vector2 offset : spawnOffsets) {
                auto* point = GameObject::Create<RectTransform>("SpawnPoint", root->transform());
                RectTransform::From(point->transform())->SetAnchoredPosition(offset);
                points.emplace_back(point->transform());
            }
            auto* group = GameObject::Create<RectTransform>("TextGroup", go.transform());
            auto* text = GameObject::Create<RectTransform>("TextCount", group->transform());
            // The spread keeps a pointer to the shared config rather than values chosen here,
            // which is what lets tests tune it.
            spread->SetConfig(&config);
            spread->SetSpawnPointRoot(root->transform());
            spread->SetSpawnPoints(std::move(points));
            spread->SetTextGroup(group->AddComponent<CanvasGroup>());
            spread->SetTextCount(text->AddComponent<Text>());
        });
    }

    // A counter of TBar with the fly-in TSpread, its icon at `iconAt` (world).
    template <class TBar, class TSpread>
    Counter MakeCounter(const std::string& name, const std::string& spreadTemplate, Engine::Vector3 iconAt) {
        using namespace Engine;
        Counter c;
        c.object = GameObject::Create<RectTransform>(name, canvas);
        // Held until Release below, so that the label, target and template name are all assigned
        // before the object is let go.
        c.object->Hold();
        auto* icon = GameObject::Create<RectTransform>("Target", c.object->transform());
        icon->AddComponent<Image>();
        auto* label = GameObject::Create<RectTransform>("TxtCount", c.object->transform());
        c.label = label->AddComponent<Text>();
        c.bar = c.object->AddComponent<TBar>();
        c.bar->SetTxtCount(c.label);
        auto* spread = c.object->AddComponent<TSpread>();
        spread->SetTarget(icon->transform());
        spread->SetSpreadTemplate(spreadTemplate);
        // Moves the whole counter. The icon was given no offset from its parent, so it ends up at
        // the same point.
        c.object->transform()->SetPosition(iconAt);
        c.target = icon->transform();
        c.object->Release();
        return c;
    }

    Counter MakeCoinCounter(Engine::Vector3 iconAt = {-300.f, 800.f, 0.f}) {
        return MakeCounter<Game::CurrencyCoinBar, Game::CurrencyCoinBarSpread>("CurrencyCoinBar",
                                                                               "TestCoinSpread", iconAt);
    }
    Counter MakeGemCounter(Engine::Vector3 iconAt = {100.f, 800.f, 0.f}) {
        return MakeCounter<Game::CurrencyGemBar, Game::CurrencyGemBarSpread>("CurrencyGemBar",
                                                                             "TestGemSpread", iconAt);
    }

    // Frames of real time; the game's time scale does not matter to the currency UI.
    static void Run(float seconds) {
        // The small slack absorbs rounding in the summed t: Run(0.35f) makes 35 frames, where a
        // sum just under 0.35 would otherwise add a 36th. A length between two frames is rounded
        // up.
        for (float t = 0.f; t < seconds - 1e-4f; t += kFrame) Frame(kFrame);
    }

    // The flying icons of a fly-in.
    static std::vector<Engine::GameObject*> Icons(Engine::GameObject* spread) {
        std::vector<Engine::GameObject*> icons;
        Engine::Transform* root = spread->transform()->Find("SpawnPointRoot");
        // Icons share this root with the spawn points, so they are picked out by name. The result
        // is empty if the root is missing or the config names another icon template.
        for (int i = 0; root && i < root->childCount(); ++i)
            if (root->GetChild(i)->name() == "TestIcon") icons.push_back(root->GetChild(i)->gameObject());
        return icons;
    }
};

// Counts the end events of both currencies, with the real time of the last one.
class SpreadEndRecorder {
public:
    // Subscribes for exactly the recorder's lifetime; the destructor removes both listeners, so
    // the bus keeps no pointer to a dead object.
    SpreadEndRecorder() {
        Quorix::Framework::StaticBus<Game::EventCurrencyCoinSpreadEnd>::Subscribe(this,
                                                                                  &SpreadEndRecorder::OnCoin);
        Quorix::Framework::StaticBus<Game::EventCurrencyGemSpreadEnd>::Subscribe(this,
                                                                                 &SpreadEndRecorder::OnGem);
    }
    ~SpreadEndRecorder() {
        Quorix::Framework::StaticBus<Game::EventCurrencyCoinSpreadEnd>::Unsubscribe(
            this, &SpreadEndRecorder::OnCoin);
        Quorix::Framework::StaticBus<Game::EventCurrencyGemSpreadEnd>::Unsubscribe(this,
                                                                                   &SpreadEndRecorder::OnGem);
    }
    // The bus knows the recorder by address. A copy would not be subscribed, yet its destructor
    // would still unsubscribe.
    SpreadEndRecorder(const SpreadEndRecorder&) = delete;
    SpreadEndRecorder& operator=(const SpreadEndRecorder&) = delete;

    int coins = 0;
    int gems = 0;
    // Negative until the first end event, which sets it apart from an event at time 0.
    double lastAt = -1.0;
    // Called at each end event, e.g. to look at the screen at that moment.
    std::function<void()> onEnd;

private:
    void OnCoin(const Game::EventCurrencyCoinSpreadEnd&) { Heard(coins); }
    void OnGem(const Game::EventCurrencyGemSpreadEnd&) { Heard(gems); }
    void Heard(int& count) {
        // Count and time are updated before the callback runs, so onEnd already sees the event
        // that triggered it.
        ++count;
        lastAt = Engine::Time::unscaledTime();
        if (onEnd) onEnd();
    }
};

}  // namespace GameTests
