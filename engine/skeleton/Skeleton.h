#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/RigLayout.h"
#include "engine/skeleton/RigPose.h"
#include "engine/skeleton/SkeletonTracks.h"

namespace Engine {

class ShapeBuilder;

// One posed figure of a rig: its clips and tracks, skin, tint and bone points. The world and UI
// skeleton components each own one and only differ in where they draw it.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const RigDescription> rig);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const RigDescription& rig() const { return *_rig; }
    // Clears the tracks and goes back to the default skin.
    void SetRig(std::shared_ptr<const RigDescription> rig);

    SkeletonTracks& state() { return _tracks; }
    const SkeletonTracks& state() const { return _tracks; }
    std::span<const RigClip> clips() const { return _rig->clips; }
    bool HasAnimation(std::string_view name) const { return _rig->FindClip(name) != nullptr; }
    // Seconds of one pass, or -1 for an unknown clip.
    float GetAnimationLength(std::string_view name) const;

    // An unknown skin logs an error and keeps the current one.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return _skinName; }
    // Puts every part back to the current skin's colours in the rest stance until the next update.
    void SetSlotsToSetupPose();

    // Multiplies every colour, alpha included (greyed-out locked units, fades).
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Advances the tracks by the frame's scaled time, or its real time once SetUpdateUnscaled(true)
    // (menus that stay alive while the game is paused), and poses the figure.
    void Update();
    bool updateUnscaled() const { return _unscaled; }
    void SetUpdateUnscaled(bool unscaled) { _unscaled = unscaled; }

    // A bone point (see RigBone) in the owner's local space; false for an unknown name.
    bool TryGetBonePosition(std::string_view bone, Vector2& out) const;
    // As TryGetBonePosition; an unknown name logs an error (once per skeleton) and gives the origin.
    Vector2 GetBonePosition(std::string_view bone) const;

    // Appends the figure to `mesh`; `toTarget` maps the owner's local space into the target and
    // `multiply` is laid over the tint (a UI graphic's colour and canvas-group fade).
    void Build(ShapeBuilder& mesh, const Affine2& toTarget, Color multiply = Color::white()) const;

private:
    void Repose() const;
    void PoseIfStale() const;

    std::shared_ptr<const RigDescription> _rig;
    SkeletonTracks _tracks;
    std::string _skinName = "default";
    const RigPalette* _palette;
    Color _tint = Color::white();
    bool _unscaled = false;
    // Computed from the tracks; kept for drawing and bone lookups (see Update).
    mutable RigPose _pose;
    mutable RigLayout _layout;
    mutable bool _stale = false;
    // With a viewer, the pose of the last Update is owed (stale but not yet taken): a change to the
    // clips before a drawing or lookup asks takes it first, so the viewer sees that moment's pose.
    mutable bool _owesPose = false;
    mutable bool _reportedBadBone = false;
};

}  // namespace Engine
