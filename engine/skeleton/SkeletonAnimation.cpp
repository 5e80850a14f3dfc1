/*
 * Puts a Skeleton in the world: Update advances its tracks, Draw rebuilds the mesh through the
 * camera's matrix, and bone points pass through the object's transform.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/world/Camera.h"
#include "engine/skeleton/RigLibrary.h"

namespace Engine {

SkeletonAnimation::SkeletonAnimation() : _skeleton(RigLibrary::Default()) {}

SkeletonAnimation::SkeletonAnimation(std::string_view kind) : _skeleton(RigLibrary::Get(kind)) {}

void SkeletonAnimation::SetRig(std::string_view kind) {
    _skeleton.SetRig(RigLibrary::Get(kind));
}

Vector3 SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) const {
    return transform()->TransformPoint(_skeleton.GetBonePosition(bone));
}

void SkeletonAnimation::Update() {
    _skeleton.Update();
}

void SkeletonAnimation::Draw(const Camera& camera) {
    // Build appends, so without this the previous figure would remain in the mesh.
    _mesh.Clear();
    _skeleton.Build(_mesh, camera.LocalToScreenMatrix(*transform()));
    _mesh.Draw();
}

}  // namespace Engine
