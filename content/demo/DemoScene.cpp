/*
 * Assembles the engine demo in code, as two separate trees under one root: world-space shapes seen
 * by a camera, and a canvas with labels, a counter button and a scroll list. The template calls
 * BuildWorld and then BuildCanvas, and loading the scene only instantiates that template. After
 * building, the one piece of behaviour added here is the click handler that feeds DemoCounter.
 */
#include "content/demo/DemoScene.h"

#include "content/demo/DemoCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/groups/VerticalLayoutGroup.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kBackground{0.11f, 0.13f, 0.20f, 1.f};
constexpr Color kPanel{0.18f, 0.21f, 0.31f, 1.f};
constexpr Color kAccent{0.98f, 0.73f, 0.20f, 1.f};

// A UI child placed from the top centre of its parent: `top` canvas units down, `size` big.
RectTransform* TopCentred(GameObject* go, float top, Vector2 size) {
    auto* rt = RectTransform::From(go->transform());
    rt->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rt->SetPivot({0.5f, 1.f});
    // Offsets grow upwards, hence the minus. With anchor and pivot both at the top centre, top is
    // the distance to the element's upper edge: the counter button at 930 with height 150 ends at
    // 1080, 40 units above the list at 1120.
    rt->SetAnchoredPosition({0.f, -top});
    rt->SetSizeDelta(size);
    return rt;
}

Text* AddLabel(GameObject* go, const std::string& text, int size, Color color) {
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Labels must not take the pointer: the one on the counter button covers its whole face and
    // would otherwise get the taps meant for the button.
    label->SetRaycastTarget(false);
    return label;
}

void BuildWorld(Transform* root) {
    auto* camera = GameObject::Create("Main Camera", root);
    camera->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camera->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);
    cam->SetBackgroundColor(kBackground);

    struct Shape {
        const char* name;
        Vector2 at;
        Color color;
        // A plain function pointer is enough because the lambdas below capture nothing; an entry
        // that needs a capture would not convert.
        void (*build)(ShapeRenderer&);
    } shapes[] = {
        {"Circle", {-3.5f, 5.2f}, {0.36f, 0.72f, 0.98f}, [](ShapeRenderer& s) { s.SetCircle(1.f); }},
        {"Ring", {0.f, 5.2f}, kAccent, [](ShapeRenderer& s) { s.SetRing(0.6f, 1.f, 0.f, 300.f); }},
        {"RoundedRect", {3.5f, 5.2f}, {0.45f, 0.85f, 0.45f}, [](ShapeRenderer& s) { s.SetRoundedRect({2.f, 1.6f}, 0.4f); }},
        {"Polygon", {-3.5f, 2.4f}, {0.92f, 0.36f, 0.42f},
         [](ShapeRenderer& s) { s.SetPolygon({{0, 1.1f}, {1.05f, 0.34f}, {0.65f, -0.9f}, {-0.65f, -0.9f}, {-1.05f, 0.34f}}); }},
        {"Capsule", {0.f, 2.4f}, {0.70f, 0.50f, 0.95f}, [](ShapeRenderer& s) { s.SetCapsule({-1.f, 0}, {1.f, 0}, 0.5f); }},
        {"Line", {3.5f, 2.4f}, {0.95f, 0.95f, 0.95f},
         [](ShapeRenderer& s) { s.SetPolyline({{-1, -0.8f}, {-0.3f, 0.8f}, {0.3f, -0.8f}, {1, 0.8f}}, 0.2f); }},
    };
    // The shapes form a grid of three columns at x -3.5, 0 and 3.5 and two rows at y 5.2 and 2.4.
    // A new shape needs only a table entry.
    for (const auto& def : shapes) {
        auto* go = GameObject::Create(def.name, root);
        go->transform()->SetLocalPosition(def.at);
        auto* shape = go->AddComponent<ShapeRenderer>();
        def.build(*shape);
        shape->SetColor(def.color);
    }
}

void BuildCanvas(Transform* root) {
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas", root);
    canvasGo->AddComponent<Canvas>();

    AddLabel(GameObject::Create<RectTransform>("Title", canvasGo->transform()), "Merge Vanguard", 72, Color::white());
    // AddLabel returns the Text, not its object, so the title is looked up by name; renaming it
    // means changing both lines.
    TopCentred(canvasGo->transform()->Find("Title")->gameObject(), 40, {1000, 110});

    auto* mixed = GameObject::Create<RectTransform>("MixedLabel", canvasGo->transform());
    TopCentred(mixed, 150, {1000, 90});
    AddLabel(mixed, "VICTORY 失败 <color=#FFC833FF>领取 600</color> 今天", 56, Color::white());

    // The counter button sits below the world shapes.
    auto* button = GameObject::Create<RectTransform>("BtnCounter", canvasGo->transform());
    TopCentred(button, 930, {560, 150});
    auto* face = button->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 36.f);
    face->SetColor(kAccent);
    auto* btn = button->AddComponent<Button>();
    auto* label = GameObject::Create<RectTransform>("Label", button->transform());
    RectTransform::From(label->transform())->Stretch();
    // The counter sits on the button's own object, so the raw pointer captured by the click
    // handler lives as long as the button that calls it.
    auto* counter = button->AddComponent<DemoCounter>();
    counter->Bind(AddLabel(label, "Taps: 0", 60, kBackground));
    btn->onClick().Add([counter] { counter->Increment(); });

    // A 30-row list in a clipped viewport.
    auto* scroll = GameObject::Create<RectTransform>("ScrollList", canvasGo->transform());
    TopCentred(scroll, 1120, {920, 740});
    scroll->AddComponent<Image>()->SetColor(kPanel);
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    auto* viewport = GameObject::Create<RectTransform>("Viewport", scroll->transform());
    RectTransform::From(viewport->transform())->Stretch();
    viewport->AddComponent<RectMask2D>();
    auto* content = GameObject::Create<RectTransform>("Content", viewport->transform());
    auto* contentRt = RectTransform::From(content->transform());
    // Anchored to the viewport's top edge across its full width, with the pivot at the top, so
    // that the content grows downwards as its height is fitted and row 1 stays at the top.
    contentRt->SetAnchors({0, 1}, {1, 1});
    contentRt->SetPivot({0.5f, 1});
    contentRt->SetAnchoredPosition({0, 0});
    contentRt->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetPadding({20, 20, 20, 20});
    layout->SetChildControlWidth(true);
    // The layout sets the width of the rows but leaves their height alone, so each row keeps the
    // 96 units given below. In the 920 wide list, padding of 20 on both sides leaves rows 880
    // wide.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Sets the content's height from its rows: 30 rows of 96, 29 gaps of 12 and 40 of padding make
    // 3268 units, against a viewport of 740, which is what gives the list something to scroll.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 30; ++i) {
        auto* row = GameObject::Create<RectTransform>("Row" + std::to_string(i), content->transform());
        // The zero width is a placeholder that the layout group replaces; the height is the one
        // that counts.
        RectTransform::From(row->transform())->SetSizeDelta({0, 96});
        auto* bg = row->AddComponent<Image>();
        bg->SetShape(Image::Shape::RoundedRect, 18.f);
        // Odd rows get the lighter colour, so neighbouring rows stay distinguishable while
        // scrolling.
        bg->SetColor(i % 2 ? Color{0.26f, 0.30f, 0.43f} : Color{0.22f, 0.26f, 0.38f});
        auto* text = GameObject::Create<RectTransform>("Label", row->transform());
        RectTransform::From(text->transform())->Stretch();
        // Every fifth row, from 5 to 30, carries an extra CJK suffix, so the list mixes scripts
        // too.
        AddLabel(text, "Row " + std::to_string(i) + (i % 5 == 0 ? "  · 奖励" : ""), 44, Color::white());
    }
    scrollRect->SetViewport(RectTransform::From(viewport->transform()));
    scrollRect->SetContent(contentRt);
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
}

}  // namespace

void RegisterDemoScene() {
    Templates::Register("DemoScene", [](GameObject& root) {
        BuildWorld(root.transform());
        BuildCanvas(root.transform());
    });
    SceneManager::RegisterScene("Demo", [](Scene&) { Templates::Instantiate("DemoScene"); });
}

}  // namespace Content
