/*
 * Runs the rating question: it fills in the title and connects three buttons that all end in
 * ForceClose. The two rating buttons also set the rating-done flag before closing, and the good
 * one opens the store page before that. The close button leaves the flag alone.
 */
#include "game/meta/popup/RatingPopup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/core/data/DataMaster.h"

namespace Game {

std::string RatingPopup::Title(Engine::Color color) {
    // Clamping keeps each channel at two hex digits, so the four always fill the eight characters
    // plus terminator of the buffer. The default colour 0.98, 0.73, 0.20, 1 becomes 250, 186, 51,
    // 255 and is written as FABA33FF.
    auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return "Enjoying\n<color=#" + std::string(hex) + "> " + std::string(Engine::Application::productName()) +
           "</color>";
}

std::string RatingPopup::StoreLink() {
    return "https://play.google.com/store/apps/details?id=" + std::string(Engine::Application::identifier());
}

void RatingPopup::Start() {
    _popup = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    if (!_popup) Engine::Log::Error("RatingPopup: '" + name() + "' has no popup");
    if (Engine::Text* title = _txtTitle.get()) title->SetText(Title(_color));
    // The slots are fixed: 0 for bad, 1 for good, 2 for close. OnDestroy removes by the same
    // indices, so both places must change together.
    if (Engine::Button* b = _buttonRateBad.get()) _listeners[0] = b->onClick().Add([this] { ButtonRateBad_OnClick(); });
    if (Engine::Button* b = _buttonGood.get()) _listeners[1] = b->onClick().Add([this] { ButtonGood_OnClick(); });
    if (Engine::Button* b = _buttonClose.get()) _listeners[2] = b->onClick().Add([this] { ForceClose(); });
}

void RatingPopup::OnDestroy() {
    if (Engine::Button* b = _buttonRateBad.get()) b->onClick().Remove(_listeners[0]);
    if (Engine::Button* b = _buttonGood.get()) b->onClick().Remove(_listeners[1]);
    if (Engine::Button* b = _buttonClose.get()) b->onClick().Remove(_listeners[2]);
}

void RatingPopup::ButtonRateBad_OnClick() {
    DataMaster::SetRatingDone(true);
    ForceClose();
}

void RatingPopup::ButtonGood_OnClick() {
    Engine::Application::OpenURL(StoreLink());
    DataMaster::SetRatingDone(true);
    ForceClose();
}

void RatingPopup::ForceClose() {
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) popup->ForceClose();
}

}  // namespace Game
