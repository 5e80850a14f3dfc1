#pragma once

#include "framework/data/QValue.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"

namespace Game {

// The home button of the starter pack: shown until the pack is taken; a press opens its popup.
class UIButtonStarterPack : public Quorix::Framework::UIButtonOpenPopup {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PackStarter_EventValueChanged(const bool& taken);

    // The flag subscribed to: unsubscribing through it never loads the block again while a world
    // shuts down.
    Quorix::Framework::QValue<bool>* _subscribed = nullptr;
};

}  // namespace Game
