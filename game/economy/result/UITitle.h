#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Game {

// The animated title of the result popup: "VICTORY" in yellow or "失败" in white over a figure that
// plays its entry clip, while the text grows to full size, and then loops its idle clip. Runs on
// real time, as popups do.
class UITitle : public Quorix::Framework::CachedComponent {
public:
    static constexpr const char* s_textWin = "VICTORY";
    static constexpr const char* s_textLose = "失败";
    static constexpr Engine::Color s_colorWin{1.f, 0.92156863f, 0.015686275f, 1.f};
    static constexpr Engine::Color s_colorLose = Engine::Color::white();

    // The clips of each kind of title, by name on the figure's rig.
    struct Clips {
        std::string appear;
        std::string idle;
    };

    // Authored in the template, before the title starts.
    void SetTxtMain(Engine::Text* text) { _txtMain = text; }
    void SetAnimWin(Clips clips) { _animWin = std::move(clips); }
    void SetAnimLose(Clips clips) { _animLose = std::move(clips); }
    void SetAnimNormal(Clips clips) { _animNormal = std::move(clips); }
    void SetIsNormal(bool isNormal) { _isNormal = isNormal; }

    Engine::Text* txtMain() const { return _txtMain.get(); }
    // The figure among the title's children, found on first use; nullptr when there is none.
    Engine::SkeletonGraphic* skeletonGraphic();
    // True while the text is still growing.
    bool isAppearing() const { return _tween.IsActive(); }

    void PlayWin();
    void PlayLose();
    // The neutral title; the text stays as it is.
    void PlayNormal();
    // The figure plays `appear` once while the text scales to 1 over that clip's length, eased
    // OutSine; then the figure loops `idle`.
    void Play(std::string_view appear, std::string_view idle);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetText(const char* text, Engine::Color color);

    Engine::Ref<Engine::Text> _txtMain;
    Clips _animWin;
    Clips _animLose;
    Clips _animNormal;
    bool _isNormal = false;
    Engine::Tween _tween;
    Engine::Ref<Engine::SkeletonGraphic> _skeletonGraphic;
    std::string _idle;  // the clip that follows the running entry
};

}  // namespace Game
