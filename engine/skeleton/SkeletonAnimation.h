#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/world/Renderer.h"
#include "engine/skeleton/Skeleton.h"

namespace Engine {

// A unit's animated procedural figure in the world. Rig units map to world units through the
// object's transform; rotating the object 180° about y mirrors it to face left.
//
//   auto* anim = unit->AddComponent<SkeletonAnimation>("knight");
//   anim->state().SetAnimation(0, "attack", false).SetOnComplete(...);
//   Vector3 muzzle = anim->GetBoneWorldPosition("muzzle");
class SkeletonAnimation : public Renderer {
public:
    SkeletonAnimation();
    // The rig of assets/Rigs/<kind>.json (see RigLibrary).
    explicit SkeletonAnimation(std::string_view kind);

    void SetRig(std::string_view kind);
    Skeleton& skeleton() { return _skeleton; }
    const Skeleton& skeleton() const { return _skeleton; }
    SkeletonTracks& state() { return _skeleton.state(); }

    // World position of a bone point (see RigBone); an unknown name logs an error and gives the
    // object's position.
    Vector3 GetBoneWorldPosition(std::string_view bone) const;

    void Draw(const Camera& camera) override;

protected:
    void Update() override;

private:
    Skeleton _skeleton;
    ShapeBuilder _mesh;
};

}  // namespace Engine
