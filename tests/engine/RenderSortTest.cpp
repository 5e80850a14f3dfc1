/*
 * Checks the order in which RenderPipeline::DrawFrame draws renderers and the overlay. Instead of
 * pixels, each RecordingRenderer writes its object's name to a journal owned by the fixture, so
 * the sequence of Draw calls can be compared as a list of strings. Add places a renderer with
 * given sort keys, and Drawn runs one frame and returns what it wrote.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ScopedOverlay.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/Renderer.h"

using namespace Engine;

namespace {

// Writes its object's name when drawn.
class RecordingRenderer : public Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>* journal) : _journal(journal) {}
    void Draw(const Camera&) override { _journal->push_back(name()); }

private:
    // Not owned; it points to the fixture's journal, which has to outlive the renderer.
    std::vector<std::string>* _journal;
};

class RenderSortTest : public EngineTest {
protected:
    void SetUp() override {
        // No window is opened here, so the target size is set by hand. TearDown sets it back to
        // zero because it is static state that would carry over into later tests.
        Graphics::SetTargetSize(540, 960);
        GameObject::Create("Camera")->AddComponent<Camera>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Graphics::SetTargetSize(0, 0);
    }
    RecordingRenderer* Add(const char* name, int layer, int order, float z, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition({0.f, 0.f, z});
        auto* r = go->AddComponent<RecordingRenderer>(&j);
        r->SetSortingLayer(layer);
        r->SetSortingOrder(order);
        return r;
    }
    std::vector<std::string> Drawn() {
        // Cleared first, so that the result holds a single frame even when a test calls this
        // twice.
        j.clear();
        RenderPipeline::DrawFrame();
        return j;
    }
};

TEST_F(RenderSortTest, SortsByLayerThenOrderThenDepthThenHierarchy) {
    Add("Front", 2, 0, 0.f);
    Add("OrderHigh", 1, 5, 0.f);
    Add("Near", 1, 0, 1.f);
    Add("Far", 1, 0, 9.f);  // larger z is behind: drawn first
    GameObject* root = GameObject::Create("Root");
    Add("First", 1, 0, 1.f, root->transform());
    Add("Second", 1, 0, 1.f, root->transform());
    // The layer outweighs everything else: order 99 and the nearest depth do not bring this in
    // front of layer 1.
    Add("Back", 0, 99, -50.f);
    // Near, First and Second tie on layer, order and depth. Near comes first because its object
    // was created before Root.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "Far", "Near", "First", "Second", "OrderHigh", "Front"}));
}

TEST_F(RenderSortTest, HierarchyOrderIsDepthFirst) {
    GameObject* a = GameObject::Create("A");
    Add("A1", 0, 0, 0.f, a->transform());
    RecordingRenderer* a2 = Add("A2", 0, 0, 0.f, a->transform());
    Add("A2x", 0, 0, 0.f, a2->transform());
    Add("B", 0, 0, 0.f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A1", "A2", "A2x", "B"}));

    // Moving A2 takes its child along, and the next frame must show the new order.
    a2->transform()->SetAsFirstSibling();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A2", "A2x", "A1", "B"}));
}

TEST_F(RenderSortTest, SkipsDisabledRenderersAndInactiveObjects) {
    Add("Shown", 0, 0, 0.f);
    Add("Disabled", 0, 0, 0.f)->SetEnabled(false);
    RecordingRenderer* parent = Add("Hidden", 0, 0, 0.f);
    Add("HiddenChild", 0, 0, 0.f, parent->transform());
    // The child is itself active and enabled, but an inactive parent hides it too.
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Shown"}));
}

TEST_F(RenderSortTest, DrawsNothingWithoutACameraButStillRunsTheOverlay) {
    // The camera from SetUp has to be gone before the frame is drawn.
    GameObject::DestroyImmediate(Camera::main()->gameObject());
    Add("World", 0, 0, 0.f);
    const ScopedOverlay overlay([this] { j.push_back("overlay"); });
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"overlay"}));
}

TEST_F(RenderSortTest, OverlayDrawsAfterTheWorld) {
    Add("World", 0, 0, 0.f);
    // The overlay writes to the same journal as the renderers, which makes their relative order
    // visible.
    const ScopedOverlay overlay([this] { j.push_back("overlay"); });
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"World", "overlay"}));
}

}  // namespace
