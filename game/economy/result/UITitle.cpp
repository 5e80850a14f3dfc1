/*
 * Drives a skeleton figure and a text label in step: the entry clip's length sets how long the
 * label's scale tween lasts, and the end of that tween starts the idle loop. The win and lose
 * titles first set wording and colour, then share Play with the neutral one. A new Play replaces
 * the running tween.
 */
#include "game/economy/result/UITitle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

Engine::SkeletonGraphic* UITitle::skeletonGraphic() {
    // While the handle is empty the search runs again, so a figure added later is still found.
    if (!_skeletonGraphic) _skeletonGraphic = cachedGameObject()->GetComponentInChildren<Engine::SkeletonGraphic>();
    return _skeletonGraphic.get();
}

void UITitle::Start() {
    if (_isNormal) PlayNormal();
}

void UITitle::OnDestroy() {
    _tween.Kill();
}

void UITitle::PlayWin() {
    SetText(s_textWin, s_colorWin);
    Play(_animWin.appear, _animWin.idle);
}

void UITitle::PlayLose() {
    SetText(s_textLose, s_colorLose);
    Play(_animLose.appear, _animLose.idle);
}

void UITitle::PlayNormal() {
    Play(_animNormal.appear, _animNormal.idle);
}

void UITitle::SetText(const char* text, Engine::Color color) {
    if (Engine::Text* label = _txtMain.get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

void UITitle::Play(std::string_view appear, std::string_view idle) {
    Engine::SkeletonGraphic* figure = skeletonGraphic();
    float length = 0.f;
    if (figure) {
        figure->skeleton().SetUpdateUnscaled(true);
        figure->state().SetAnimation(0, appear, false);
        length = figure->skeleton().GetAnimationLength(appear);
        if (length < 0.f) length = 0.f;  // an unknown clip (logged): the text grows at once
    }
    // Copied because the view need not outlive this call, while the completion callback reads the
    // name later.
    _idle = idle;
    _tween.Kill();
    Engine::Text* label = _txtMain.get();
    if (!label) {
        Engine::Log::Error("UITitle: '" + name() + "' has no text");
        return;
    }
    // Growth starts from the label's current scale, so a label already at 1 just holds for the
    // clip's length.
    _tween = Engine::TransformTweens::Scale(*label->transform(), 1.f, length)
                 .SetEase(Engine::Ease::OutSine)
                 .SetUpdate(true)
                 .OnComplete([this] {
                     if (Engine::SkeletonGraphic* live = skeletonGraphic()) live->state().SetAnimation(0, _idle, true);
                 });
}

}  // namespace Game
