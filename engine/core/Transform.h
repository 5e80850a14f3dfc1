#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the owner of its children.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any skew a rotated parent with non-uniform scale would cause.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    Transform* parent() const { return _parent; }
    // Moves this object under `parent` (nullptr: a root of its scene). With worldPositionStays the
    // world placement is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return int(_children.size()); }
    // Room for `count` children, so that parenting objects here later (a pooled unit taking a board
    // cell in a battle frame) allocates nothing.
    void ReserveChildren(int count);
    Transform* GetChild(int index) const;
    // Direct child by name, or a '/'-separated path of names.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Grows on every change of this transform or of one above it; lets systems skip unchanged ones.
    std::uint64_t changeStamp() const;
    // Grows on every change of any transform; lets systems that cache a whole tree skip a quiet frame.
    static std::uint64_t changeCount();
    // Grows on every change of a sibling order: cached draw orders must be rebuilt.
    static std::uint64_t siblingOrderChangeCount();

protected:
    bool receivesFrameCallbacks() const override { return false; }
    // Called after the parent changed (rect transforms re-anchor).
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    // Container that owns this transform's object: the parent's children or the scene's roots.
    ObjectVector<std::unique_ptr<GameObject>>& OwnerList() const;
    void Touch();

    Vector3 _localPosition{};
    Quaternion _localRotation{};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    ObjectVector<std::unique_ptr<GameObject>> _children;
    std::uint64_t _stamp = 0;
};

}  // namespace Engine
