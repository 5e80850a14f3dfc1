/*
 * Computes world placement on demand by walking the parent chain, and moves objects between the
 * lists that own them. World values are not cached: the setters write local values and call Touch,
 * which takes the next number from a counter shared by all transforms. Each object is owned by its
 * parent's child list or, for a root, by its scene's root list, and both sibling order and
 * reparenting work on whichever list OwnerList picks.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {
std::uint64_t s_changeCounter = 0;
std::uint64_t s_siblingOrderChanges = 0;

// Gives 0 for a divisor near zero, so a scale flattened to 0 on one axis does not put infinities
// into inverse points or local scales.
float SafeDiv(float a, float b) { return std::fabs(b) > Mathf::Epsilon ? a / b : 0.f; }
}  // namespace

// Defined here because the header merely forward-declares GameObject, and destroying the child
// list needs the full type.
Transform::~Transform() = default;

void Transform::Touch() { _stamp = ++s_changeCounter; }

std::uint64_t Transform::changeCount() { return s_changeCounter; }
std::uint64_t Transform::siblingOrderChangeCount() { return s_siblingOrderChanges; }

// The newest stamp on the way to the root. With 3 here and 7 on the parent it returns 7, so moving
// a parent is noticed without touching its children.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t s = _stamp;
    for (Transform* p = _parent; p; p = p->_parent) s = std::max(s, p->_stamp);
    return s;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    // A non-unit quaternion from the caller is brought to unit length, so it stands for a pure
    // rotation.
    _localRotation = q.normalized();
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
    return s;
}

Quaternion Transform::rotation() const {
    Quaternion q = _localRotation;
    // The parent's rotation goes on the left because it applies after the child's.
    for (Transform* p = _parent; p; p = p->_parent) q = p->_localRotation * q;
    return q;
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

// Scales, rotates, then translates, and passes the result up. With position x = 10, scale 2 and no
// rotation, local x = 1 becomes 12 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
    return _parent ? _parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: the ancestors first, then translation, rotation and scale. In
// the same example 12 goes to 2, then to 1.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    Vector3 v = _localRotation.Inverse() * (inParent - _localPosition);
    return {SafeDiv(v.x, _localScale.x), SafeDiv(v.y, _localScale.y), SafeDiv(v.z, _localScale.z)};
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the local part is the parent's inverse * q. A parent at
    // 90 degrees and a target of 120 about the same axis leave 30.
    SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// Counts a transform as its own child, which SetParent relies on to refuse parenting to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[std::size_t(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // Takes the first sibling with a matching name and does not go back to a later one of the
        // same name if the rest of the path fails.
        for (const auto& child : t->_children)
            if (child->name() == part) {
                next = child->transform();
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path leaves t at this and so gives nullptr, not the transform itself.
    return t == this ? nullptr : const_cast<Transform*>(t);
}

// SetParent keeps _scene null on objects that have a parent, so it is read here just for roots.
ObjectVector<std::unique_ptr<GameObject>>& Transform::OwnerList() const {
    if (_parent) return _parent->_children;
    return gameObject()->_scene->_roots;
}

int Transform::GetSiblingIndex() const {
    auto& list = OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return int(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = OwnerList();
    int from = GetSiblingIndex();
    if (from < 0) return;
    int to = Mathf::Clamp(index, 0, int(list.size()) - 1);
    if (from == to) return;
    auto first = list.begin();
    // Rotating shifts the objects between the two places by one and keeps the others in order. In
    // A B C D, moving index 0 to 2 gives B C A D; moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    ++s_siblingOrderChanges;
    Touch();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(int(OwnerList().size()) - 1); }

void Transform::ReserveChildren(int count) { _children.reserve(std::size_t(std::max(count, 0))); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject* self = gameObject();
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform::SetParent: '" + self->name() + "' cannot become a child of its own descendant");
        return;
    }
    // World values must be read before _parent changes, as they are computed through the old
    // chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = self->scene();

    auto& from = OwnerList();
    auto it = std::find_if(from.begin(), from.end(), [self](const auto& p) { return p.get() == self; });
    // Ownership is held by this local while the object is in neither list; erasing the entry
    // without moving it out first would destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);

    _parent = parent;
    if (parent) {
        self->_scene = nullptr;
        parent->_children.push_back(std::move(owned));
    } else {
        self->_scene = scene;
        scene->_roots.push_back(std::move(owned));
    }

    if (worldPositionStays) {
        // Writes the fields directly so that the whole move costs one Touch below. A world scale
        // of 2 under a parent scale of 4 becomes a local scale of 0.5.
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = parent ? (parent->rotation().Inverse() * worldRot).normalized() : worldRot;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        _localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    Touch();
    OnParentChanged();
    // Runs last, when links, ownership and local values are final.
    self->RefreshActivation();
}

}  // namespace Engine
