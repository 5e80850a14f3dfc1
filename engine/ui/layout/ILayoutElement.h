#pragma once

namespace Engine {

// A component that tells layout how big its object wants to be. A negative value means "no say";
// among the elements on one object the highest priority with a say wins, the largest value on a tie.
// The calculate calls run bottom-up before the sizes are read: horizontal first, then vertical
// (heights may depend on the widths just given, as wrapped text does).
class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

}  // namespace Engine
