#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

// The skeleton figure drawn in a UI canvas (character cards, result titles, menus). The rig's feet
// stand on the rect's pivot; a pivot at the bottom centre stands the figure in the rect. The
// graphic's colour and the canvas groups above multiply the skeleton's own tint. It lets taps through
// to what is behind it unless SetRaycastTarget(true).
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic();
    // The rig of assets/Rigs/<kind>.json (see RigLibrary).
    explicit SkeletonGraphic(std::string_view kind);

    void SetRig(std::string_view kind);
    Skeleton& skeleton() { return _skeleton; }
    const Skeleton& skeleton() const { return _skeleton; }
    SkeletonTracks& state() { return _skeleton.state(); }

    // Canvas units per rig unit (a rig is about 1 unit tall).
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float units) { _pixelsPerUnit = units > 0.f ? units : _pixelsPerUnit; }

    // A bone point (see RigBone) in canvas space (origin top-left, y down); an unknown name logs an
    // error and gives the pivot.
    Vector2 GetBoneCanvasPosition(std::string_view bone) const;

protected:
    void Update() override;
    void Draw(const UiDrawContext& context) override;

private:
    Affine2 RigToLocal() const { return Affine2::Scale({_pixelsPerUnit, _pixelsPerUnit}); }

    Skeleton _skeleton;
    float _pixelsPerUnit = 100.f;
    ShapeBuilder _mesh;
};

}  // namespace Engine
