#pragma once

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutController.h"

namespace Engine {

class RectTransform;

// Sizes its own rect to the min or preferred size of its content (its text, image or layout group),
// per axis; a scroll list's content grows with its items this way.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    FitMode verticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool drivesOwnRect() const override { return true; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetFit(int axis, FitMode mode);
    void Fit(int axis);
    void SetDirty();

    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
