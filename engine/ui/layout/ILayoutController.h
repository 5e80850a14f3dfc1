#pragma once

namespace Engine {

// A component that sets rect sizes during a layout rebuild, parents before children: first those
// that size their own rect (size fitters), then those that place their children (layout groups).
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool drivesOwnRect() const { return false; }

protected:
    ~ILayoutController() = default;
};

}  // namespace Engine
