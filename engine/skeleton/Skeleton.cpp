#include "engine/skeleton/Skeleton.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/skeleton/RigBone.h"
#include "engine/skeleton/RigPainter.h"

namespace Engine {

Skeleton::Skeleton(std::shared_ptr<const RigDescription> rig)
    : _rig(std::move(rig)), _tracks(*_rig), _palette(&_rig->palette) {
    _tracks.SetBeforeChange([this] {
        if (_owesPose) Repose();
    });
    Repose();
}

void Skeleton::SetRig(std::shared_ptr<const RigDescription> rig) {
    if (!rig) return;
    _tracks.SetRig(*rig);
    _rig = std::move(rig);
    _skinName = "default";
    _palette = &_rig->palette;
    Repose();
}

float Skeleton::GetAnimationLength(std::string_view name) const {
    const RigClip* clip = _rig->FindClip(name);
    return clip ? clip->length : -1.f;
}

bool Skeleton::SetSkin(std::string_view name) {
    const RigPalette* palette = _rig->FindSkin(name);
    if (!palette) {
        Log::Error("Skeleton " + _rig->name + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    _skinName = std::string(name);
    _palette = palette;
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    _pose = RigPose{};
    _layout = RigLayout::Compute(*_rig, _pose);
    _stale = _owesPose = false;
}

void Skeleton::Update() {
    // A pose nobody took before this advance is never wanted.
    _owesPose = false;
    _tracks.Update(_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Posing is the costly half and only a drawing or a bone lookup needs it, so it waits until one
    // asks (the tracks, whose times and ends the game logic follows, always advance). A viewer is
    // owed this moment's pose even when the clips change before it draws.
    _stale = true;
    _owesPose = Application::isPresenting();
}

void Skeleton::PoseIfStale() const {
    if (_stale) Repose();
}

void Skeleton::Repose() const {
    _stale = _owesPose = false;
    _pose = RigPose{};
    _tracks.Apply(_pose);
    _layout = RigLayout::Compute(*_rig, _pose);
}

bool Skeleton::TryGetBonePosition(std::string_view bone, Vector2& out) const {
    RigBone id;
    if (!TryParseRigBone(bone, id)) return false;
    PoseIfStale();
    out = _layout.Bone(id);
    return true;
}

Vector2 Skeleton::GetBonePosition(std::string_view bone) const {
    Vector2 p;
    if (!TryGetBonePosition(bone, p) && !_reportedBadBone) {
        _reportedBadBone = true;
        Log::Error("Skeleton " + _rig->name + ": no bone \"" + std::string(bone) + "\"");
    }
    return p;
}

void Skeleton::Build(ShapeBuilder& mesh, const Affine2& toTarget, Color multiply) const {
    PoseIfStale();
    RigPainter::Build(mesh, *_rig, *_palette, _pose, _layout, toTarget, _tint * multiply);
}

}  // namespace Engine
