#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class Text;
}

namespace Quorix::Sdk {

// The one-line toast: pops its message box in, rises, holds, fades out and hides, 1.8 s in all on
// real time. Built from a template whose one UI object stretches over the popup layer and carries
// this component and a CanvasGroup; its first child is the message box (anchored at the bottom,
// so its anchored y is a height above the toast's bottom edge). A new message restarts the show.
class UINotificationText final : public Framework::CachedComponent {
public:
    static constexpr const char* kDefaultTemplate = "UINotificationText";

    // Shows `msg` on the popup layer, reusing the live toast.
    static void Push(const std::string& msg);
    // The template toasts are built from, as the game's template registry names it.
    static void SetTemplateName(std::string name) { s_templateName = std::move(name); }

    void SetTxtMain(Engine::Text* text);
    const std::string& message() const;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    static UINotificationText* Spawn();
    void Show(const std::string& msg);
    void BuildSequence();

    static inline std::array<Engine::Ref<UINotificationText>, 1> _pool;
    static inline std::size_t _poolIndex = 0;
    static inline std::string s_templateName = kDefaultTemplate;

    Engine::Ref<Engine::Text> _txtMain;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    float _anchorYStart = 0.7f;  // of the toast's own height
    float _anchorYEnd = 0.75f;
    float _moveDuration = 0.4f;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;
    Engine::Sequence _sequence;
};

}  // namespace Quorix::Sdk
