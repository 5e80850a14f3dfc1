/*
 * Builds a test banner as one object tree: a root canvas, a full-width strip for the background
 * and a creative with the label and tap button. Two switches work independently: SetVisible turns
 * the root on or off, SetLoaded the creative inside it, and both start off. A tap runs the
 * caller's callback until Dismiss clears it and destroys the tree.
 */
#include "platform/ads/view/BannerView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CanvasScaling.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "platform/ads/view/AdUi.h"

namespace Platform {

using namespace Engine;

BannerView* BannerView::Create(const std::string& adUnitId, BannerPosition position, Vector2 size,
                               std::function<void()> clicked) {
    GameObject* root = GameObject::Create<RectTransform>("TestAdBanner");
    root->Hold();
    root->AddComponent<Canvas>()->SetSortOrder(kSortOrder);
    auto* view = root->AddComponent<BannerView>();
    view->_clicked = std::move(clicked);

    // Wider creatives (tablets) are scaled down to fit the canvas.
    const float scale = std::min(kUnitsPerPoint, CanvasScaling::kReferenceSize.x / size.x);
    // A 320-point creative is scaled by kUnitsPerPoint and covers 320/360 of the canvas width; a
    // 728-point one gets the smaller factor, reference width / 728, and exactly fills it. The
    // height shrinks by the same factor.
    const Vector2 creativeSize = size * scale;
    const Vector2 anchor{0.5f, position == BannerPosition::TopCenter ? 1.f : 0.f};
    RectTransform* strip = AdUi::Place("Strip", root->transform(), anchor, {0.f, 0.f},
                                       {CanvasScaling::kReferenceSize.x, creativeSize.y});
    view->_background = AdUi::AddImage(strip, Color::black());

    RectTransform* creative = AdUi::Place("Creative", strip, {0.5f, 0.5f}, {0.f, 0.f}, creativeSize);
    AdUi::AddImage(creative, {0.99f, 0.80f, 0.25f, 1.f}, 12.f);
    AdUi::AddText(AdUi::Fill("Label", creative), "Test ad - banner " + adUnitId, 40,
                  {0.12f, 0.10f, 0.05f, 1.f}, true);
    creative->gameObject()->AddComponent<Button>()->onClick().Add([view] {
        // Dismiss empties the callback, so a tap that arrives after it calls nothing.
        if (view->_clicked) view->_clicked();
    });
    creative->gameObject()->SetActive(false);
    view->_creative = creative->gameObject();

    SceneManager::DontDestroyOnLoad(root);
    root->SetActive(false);
    root->Release();
    return view;
}

void BannerView::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

// Reads the root's own switch, so it is true for a shown banner whose creative has not loaded.
bool BannerView::visible() const {
    return gameObject()->activeSelf();
}

void BannerView::SetLoaded(bool loaded) {
    if (GameObject* creative = _creative.get()) creative->SetActive(loaded);
}

void BannerView::SetBackgroundColor(Color color) {
    if (Image* background = _background.get()) background->SetColor(color);
}

void BannerView::Dismiss() {
    _clicked = nullptr;
    GameObject::Destroy(gameObject());
}

}  // namespace Platform
