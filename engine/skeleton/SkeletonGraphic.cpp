/*
 * Shows a Skeleton as a UI graphic. Drawing and bone lookups share RigToLocal, so a bone's canvas
 * position matches the drawn figure.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/skeleton/RigLibrary.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {

SkeletonGraphic::SkeletonGraphic() : _skeleton(RigLibrary::Default()) {
    SetRaycastTarget(false);
}

SkeletonGraphic::SkeletonGraphic(std::string_view kind) : _skeleton(RigLibrary::Get(kind)) {
    SetRaycastTarget(false);
}

void SkeletonGraphic::SetRig(std::string_view kind) {
    _skeleton.SetRig(RigLibrary::Get(kind));
}

Vector2 SkeletonGraphic::GetBoneCanvasPosition(std::string_view bone) const {
    Vector2 local = RigToLocal().Apply(_skeleton.GetBonePosition(bone));
    const RectTransform* rect = rectTransform();
    // Without a RectTransform the point stays in the graphic's local space.
    return rect ? rect->localToCanvas().Apply(local) : local;
}

void SkeletonGraphic::Update() {
    _skeleton.Update();
}

void SkeletonGraphic::Draw(const UiDrawContext& context) {
    Color color = drawColor();
    _mesh.Clear();
    // The two alphas multiply: a colour at 0.5 in a context at 0.5 draws at 0.25.
    _skeleton.Build(_mesh, context.localToScreen * RigToLocal(), color.WithAlpha(color.a * context.alpha));
    _mesh.Draw();
}

}  // namespace Engine
