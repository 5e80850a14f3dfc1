#pragma once

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class RectTransform;

// Overrides the layout sizes of its object (a negative value leaves that one to the others), or
// takes the object out of its parent's layout altogether.
class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float v) { Set(_minWidth, v); }
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    // Above the graphics' and groups' own sizes (0).
    int layoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.f, _preferredWidth = -1.f, _flexibleWidth = -1.f;
    float _minHeight = -1.f, _preferredHeight = -1.f, _flexibleHeight = -1.f;
    int _layoutPriority = 1;
};

}  // namespace Engine
