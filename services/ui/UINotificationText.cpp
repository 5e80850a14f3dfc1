/*
 * Shows a short message by reusing a pooled toast and replaying a prebuilt tween sequence. Push
 * picks the slot, spawns a toast if the slot is empty, moves it under the popup layer and calls
 * Show, which sets the text, builds the sequence if none is active and restarts it. The sequence
 * ends by deactivating the object, so the next Push has to activate it again.
 */
#include "services/ui/UINotificationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupHelper.h"

namespace Quorix::Sdk {
namespace {

Engine::Transform* PopupLayer() {
    if (Engine::Transform* root = Framework::UIPopupHelper::popupRoot()) return root;
    Engine::Canvas* canvas = Engine::SceneManager::FindObjectOfType<Engine::Canvas>();
    return canvas ? canvas->transform() : nullptr;
}

}  // namespace

void UINotificationText::Push(const std::string& msg) {
    // With one slot the index goes from 0 to 1 after a show and wraps here, so the same toast is
    // taken again.
    if (_poolIndex >= _pool.size()) _poolIndex = 0;
    Engine::Ref<UINotificationText>& slot = _pool[_poolIndex];
    if (!slot) slot = Spawn();
    UINotificationText* toast = slot.get();
    Engine::Transform* layer = PopupLayer();
    if (!toast || !layer) {
        Engine::Log::Warning("UINotificationText: cannot show \"" + msg + "\"");
        return;
    }
    // The parent must be set before Show, since BuildSequence measures the toast's height and the
    // toast stretches over its layer.
    toast->transform()->SetParent(layer, false);
    toast->transform()->SetAsLastSibling();
    toast->gameObject()->SetActive(true);
    toast->Show(msg);
    ++_poolIndex;
}

UINotificationText* UINotificationText::Spawn() {
    Engine::GameObject* holder = Engine::Templates::Instantiate(s_templateName);
    if (!holder) return nullptr;
    UINotificationText* toast = holder->GetComponentInChildren<UINotificationText>(true);
    if (!toast) Engine::Log::Error("UINotificationText: template '" + s_templateName + "' has no toast");
    // The template's root is a plain transform, which no canvas draws: Push moves the toast out
    // before the root goes at the end of the frame.
    Engine::GameObject::Destroy(holder);
    return toast;
}

void UINotificationText::SetTxtMain(Engine::Text* text) {
    _txtMain = text;
}

const std::string& UINotificationText::message() const {
    static const std::string s_none;
    const Engine::Text* text = _txtMain.get();
    return text ? text->text() : s_none;
}

void UINotificationText::Show(const std::string& msg) {
    if (Engine::Text* text = _txtMain.get()) text->SetText(msg);
    // SetAutoKill(false) keeps a finished sequence active, so later shows replay it with the
    // distances measured when it was built.
    if (!_sequence.IsActive()) BuildSequence();
    _sequence.Restart();
}

void UINotificationText::BuildSequence() {
    using namespace Engine;
    auto* rect = RectTransform::From(cachedTransform());
    auto* box = rect && rect->childCount() > 0 ? RectTransform::From(rect->GetChild(0)) : nullptr;
    auto* group = GetComponent<CanvasGroup>();
    if (!box || !group) {
        Log::Error("UINotificationText: '" + name() +
                   "' needs a CanvasGroup and a message box as its first child");
        return;
    }
    // Both ends of the move are fractions of this height: at 1000 the box rises from 700 to 750.
    const float height = rect->rect().height;
    const float startY = _anchorYStart * height;
    box->SetAnchoredPosition({box->anchoredPosition().x, startY});
    box->SetLocalScale(Vector3{0.f, 0.f, 0.f});
    group->SetAlpha(0.f);

    // The tween lambdas hold raw pointers, so OnDestroy has to kill the sequence along with this
    // component.
    const auto alpha = [group] { return group->alpha(); };
    const auto setAlpha = [group](float a) { group->SetAlpha(a); };
    // Every tween starts from an explicit value, so a restart replays the same show.
    _sequence = Tweens::NewSequence().SetAutoKill(false).SetUpdate(UpdateType::Normal, true);
    // Append starts after what came before, and Join runs alongside it. Scale, fade-in and move
    // start together and the longest, 0.4 s, sets their end; the 0.5 s hold then runs to 0.9 s and
    // the 0.9 s fade-out to 1.8 s.
    _sequence.Append(TransformTweens::Scale(*box, 1.f, _scaleDuration).From(0.f).SetEase(Ease::Linear))
        .Join(Tweens::To(alpha, setAlpha, 1.f, _fadeInDuration).From(0.f))
        .Join(Tweens::To([box] { return box->anchoredPosition().y; },
                         [box](float y) {
                             box->SetAnchoredPosition({box->anchoredPosition().x, y});
                         },
                         _anchorYEnd * height, _moveDuration)
                  .From(startY)
                  .SetEase(Ease::Linear))
        .AppendInterval(_fadeOutDelay)
        .Append(Tweens::To(alpha, setAlpha, 0.f, _fadeOutDuration).From(1.f))
        .AppendCallback([this] { cachedGameObject()->SetActive(false); });
}

}  // namespace Quorix::Sdk
