#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

// An on/off switch of the settings popup: a press flips `isOn` and shows the matching picture at its
// native size. The base keeps the state itself; the kinds read and write a saved setting instead.
class SettingsToggle : public Quorix::Framework::UIButtonBase {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;

    // Authored in the template, before the component wakes.
    void SetImgToggle(Engine::Image* image) { _imgToggle = image; }
    void SetTxrToggle(Picture on, Picture off) {
        _txrToggleOn = std::move(on);
        _txrToggleOff = std::move(off);
    }

    virtual bool isOn() const { return _isOn; }
    virtual void SetIsOn(bool on) { _isOn = on; }
    // Shows the picture of the current state.
    void Refresh();

protected:
    void Awake() override;
    void Button_OnClick() override;

private:
    Engine::Ref<Engine::Image> _imgToggle;
    Picture _txrToggleOn;
    Picture _txrToggleOff;
    bool _isOn = false;
};

}  // namespace Game
