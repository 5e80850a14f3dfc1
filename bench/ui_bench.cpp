// Pointer routing through a UI of 500 raycast targets: one event is queued, applied by Input and
// routed by the event system (layout check, canvas walk, raycast, handlers) per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/events/EventSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/groups/GridLayoutGroup.h"

#include "AllocationCounter.h"

using namespace Engine;

namespace {

constexpr int kColumns = 10;
constexpr int kButtons = 500;
constexpr Vector2 kCell{100.f, 60.f};
constexpr Vector2 kSpacing{6.f, 6.f};

RectTransform* Rt(GameObject* go) { return RectTransform::From(go->transform()); }

// Canvas > scroll view > grid content > 500 buttons, each an image with a non-target icon child.
struct Ui {
    ScrollRect* scroll = nullptr;
    long clicks = 0;

    Ui() {
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* view = Rt(GameObject::Create<RectTransform>("View", Rt(canvas)));
        view->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        view->SetSizeDelta({});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        RectTransform* content = Rt(GameObject::Create<RectTransform>("Content", view));
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, 50.f * (kCell.y + kSpacing.y)});
        auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize(kCell);
        grid->SetSpacing(kSpacing);
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(kColumns);
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        for (int i = 0; i < kButtons; ++i) {
            GameObject* b = GameObject::Create<RectTransform>("Button", content);
            b->AddComponent<Image>();
            b->AddComponent<Button>()->onClick().Add([this] { ++clicks; });
            RectTransform* icon = Rt(GameObject::Create<RectTransform>("Icon", Rt(b)));
            icon->SetSizeDelta({40.f, 40.f});
            icon->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        ::Engine::Engine::Step(1.f / 60.f);
    }
    ~Ui() { ::Engine::Engine::Shutdown(); }
};

// The centre of button i, in canvas units (the grid starts at the top-left of the view).
Vector2 ButtonCentre(int i) {
    return {float(i % kColumns) * (kCell.x + kSpacing.x) + kCell.x * 0.5f,
            float(i / kColumns) * (kCell.y + kSpacing.y) + kCell.y * 0.5f};
}

void Route() {
    Input::BeginFrame();
    EventSystem::Process();
}

// The time per iteration is the time per event.
void Report(benchmark::State& state, long allocationsBefore) {
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs_per_event"] =
        double(AllocationCounter::count() - allocationsBefore) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// A mouse hovering from button to button: a raycast and an exit/enter pair per event.
void BM_HoverAcrossButtons(benchmark::State& state) {
    Ui ui;
    int i = 0;
    for (int warm = 0; warm < 64; ++warm, ++i) {
        Input::InjectPointerMove(Input::kMousePointerId, ButtonCentre(i % 280));
        Route();
    }
    long before = AllocationCounter::count();
    for (auto _ : state) {
        Input::InjectPointerMove(Input::kMousePointerId, ButtonCentre(i++ % 280));
        Route();
    }
    Report(state, before);
}
BENCHMARK(BM_HoverAcrossButtons)->Unit(benchmark::kMicrosecond);

// Finger taps: press and release on a button, each half one event; every other one is a click.
void BM_TapButtons(benchmark::State& state) {
    Ui ui;
    int i = 0;
    auto step = [&] {
        Vector2 p = ButtonCentre((i / 2) % 280);
        if (i % 2 == 0)
            Input::InjectPointerDown(0, p);
        else
            Input::InjectPointerUp(0, p);
        ++i;
        Route();
    };
    for (int warm = 0; warm < 64; ++warm) step();
    long before = AllocationCounter::count();
    for (auto _ : state) step();
    Report(state, before);
    if (ui.clicks == 0) state.SkipWithError("no click arrived");
}
BENCHMARK(BM_TapButtons)->Unit(benchmark::kMicrosecond);

// A finger dragging the list up and down: each move scrolls the content under 500 buttons.
void BM_DragScrollList(benchmark::State& state) {
    Ui ui;
    Input::InjectPointerDown(0, {500.f, 1000.f});
    Route();
    int i = 0;
    auto step = [&] {
        float y = 1000.f - 400.f * float(i % 40 < 20 ? i % 20 : 20 - i % 20) / 20.f;
        Input::InjectPointerMove(0, {500.f, y});
        ++i;
        Route();
    };
    for (int warm = 0; warm < 64; ++warm) step();
    long before = AllocationCounter::count();
    for (auto _ : state) step();
    Report(state, before);
    if (!ui.scroll->isDragging()) state.SkipWithError("the list never took the drag");
}
BENCHMARK(BM_DragScrollList)->Unit(benchmark::kMicrosecond);

}  // namespace
