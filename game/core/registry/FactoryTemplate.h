#pragma once

#include <string>

#include "game/core/registry/GameAsset.h"

namespace Game {

// Templates shared across screens, by template name.
class FactoryTemplate final : public GameAsset<FactoryTemplate> {
public:
    static const std::string& debugPopup() { return asset()._debugPopup; }
    // The floating one-line notification.
    static const std::string& uiNotificationText() { return asset()._uiNotificationText; }
    // The reward-receive popup of the gift box and the special gift.
    static const std::string& receive() { return asset()._receive; }

    template <class V>
    void Fields(V& v) {
        v("_debugPopup", _debugPopup);
        v("_uiNotificationText", _uiNotificationText);
        v("_receive", _receive);
    }

private:
    std::string _debugPopup;
    std::string _uiNotificationText;
    std::string _receive;
};

}  // namespace Game
