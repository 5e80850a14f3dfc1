#include "engine/render/world/RenderPipeline.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/render/world/CacheKey.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/Renderer.h"

namespace Engine {
namespace {

struct Entry {
    Renderer* renderer;
    int layer;
    int order;
    float z;
    int hierarchy;
};

struct State {
    std::function<void()> overlay;
    // Reused every frame so the walk allocates nothing once warmed up.
    std::vector<GameObject*> roots;
    std::vector<Entry> entries;
    std::vector<Renderer*> drawList;
    RenderTexture backdrop;
    std::uint64_t backdropKey = 0;
    std::uint64_t backdropGeneration = 0;
};

State& S() {
    static State s;
    return s;
}

void Walk(GameObject* object, std::vector<Entry>& out) {
    if (!object->activeInHierarchy()) return;
    for (const auto& c : object->components()) {
        auto* r = dynamic_cast<Renderer*>(c.get());
        if (r && r->isActiveAndEnabled())
            out.push_back({r, r->sortingLayer(), r->sortingOrder(), object->transform()->position().z, int(out.size())});
    }
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), out);
}

// The leading backdrop renderers and the clear colour, composed into the cached picture when any of
// them changed and copied onto the target; the count of renderers it stands for, 0 when there is
// no backdrop (or no off-screen picture), in which case nothing was drawn.
std::size_t DrawBackdrop(const Camera& camera, std::span<Renderer* const> list) {
    auto& s = S();
    CacheKey key;
    key.Add(camera.backgroundColor());
    key.Add(Graphics::width());
    key.Add(Graphics::height());
    std::size_t count = 0;
    while (count < list.size() && list[count]->backdrop() && list[count]->AddToCacheKey(camera, key)) ++count;
    if (count == 0) return 0;
    if (key.value() != s.backdropKey || s.backdrop.generation() != s.backdropGeneration || s.backdropGeneration == 0) {
        if (!s.backdrop.Begin()) return 0;
        Graphics::Clear(camera.backgroundColor());
        for (std::size_t i = 0; i < count; ++i) list[i]->Draw(camera);
        s.backdrop.End();
        s.backdropKey = key.value();
        s.backdropGeneration = s.backdrop.generation();
    }
    s.backdrop.Draw();
    return count;
}

}  // namespace

void RenderPipeline::Install() {
    if (s_installed) return;
    s_installed = true;
    Engine::AddSystem(FramePhase::Render, 0, [] { RenderFrame(); });
}

std::function<void()> RenderPipeline::SetOverlayDrawer(std::function<void()> drawer) {
    return std::exchange(S().overlay, std::move(drawer));
}

void RenderPipeline::CollectRenderers(std::vector<Renderer*>& out) {
    auto& s = S();
    s.roots.clear();
    s.entries.clear();
    SceneManager::GetLoadedRoots(s.roots);
    for (GameObject* root : s.roots) Walk(root, s.entries);
    // The hierarchy index makes the order total, so an unstable (allocation-free) sort is enough.
    std::sort(s.entries.begin(), s.entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.hierarchy < b.hierarchy;
    });
    out.clear();
    for (const Entry& e : s.entries) out.push_back(e.renderer);
}

void RenderPipeline::DrawFrame() {
    auto& s = S();
    Camera* camera = Camera::main();
    s_lastRendererCount = 0;
    if (camera) {
        CollectRenderers(s.drawList);
        const std::size_t first = DrawBackdrop(*camera, s.drawList);
        if (first == 0) Graphics::Clear(camera->backgroundColor());
        for (std::size_t i = first; i < s.drawList.size(); ++i) s.drawList[i]->Draw(*camera);
        s_lastRendererCount = int(s.drawList.size());
    } else {
        Graphics::Clear(Color::black());
    }
    if (s.overlay) s.overlay();
}

void RenderPipeline::RenderFrame() {
    if (!Graphics::hasTarget()) return;
    // Nobody sees a headless frame; a screenshot redraws the frame it captures, so QA runs and
    // simulations skip the software rasteriser and go as fast as the game logic allows.
    if (Window* w = Window::main(); w && w->headless()) return;
    Graphics::ResetStats();
    DrawFrame();
    if (Window* w = Window::main()) w->Present();
}

}  // namespace Engine
