/*
 * Plays clips on a rigged figure and checks what comes out: bone positions in the world, vertex
 * colours of the built mesh, and the time on its tracks. The fixture makes one sword-carrying
 * unit, and the tests change its tracks, skin, tint or transform, then step frames so the
 * component can advance. Bone lookups and mesh building read the pose afterwards, so a frame
 * normally has to run between a change of clip and the check. Time scale and the presenting flag
 * are set through static calls, outside the unit itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace Engine;

namespace {

// The name "test" turns up in the log messages checked below. The "rage" skin starts as a copy of
// the palette and differs in its pure red body, which gives the skin test a colour to search for.
std::shared_ptr<const RigDescription> Rig(RigWeapon weapon) {
    RigDescription rig = RigDescription::Default();
    rig.name = "test";
    rig.weapon = weapon;
    rig.accessories = std::uint32_t(RigAccessory::Helmet) | std::uint32_t(RigAccessory::Cape);
    rig.skins.push_back({"rage", rig.palette});
    rig.skins.back().palette.body = Color(1.f, 0.f, 0.f, 1.f);
    return std::make_shared<const RigDescription>(rig);
}

class SkeletonAnimationTest : public EngineTest {
protected:
    SkeletonAnimation* anim = nullptr;

    void SetUp() override {
        anim = GameObject::Create("Unit")->AddComponent<SkeletonAnimation>();
        anim->skeleton().SetRig(Rig(RigWeapon::Sword));
        // One frame with the new rig before the test body, so positions taken at its start are
        // those of the resting figure.
        Frame();
    }
    // Steps whole frames until `seconds` is reached, so a length that is not a multiple of dt runs
    // slightly over: 0.3 s takes 20 frames of 1/64 s, which is 0.3125 s. Zero seconds runs no
    // frame. The default step is a power of two, so sums such as 32 steps for 0.5 s are exact.
    static void Run(float seconds, float dt = 1.f / 64.f) {
        for (float t = 0.f; t < seconds; t += dt) Frame(dt);
    }
    Vector2 Bone(const char* name) const { return anim->GetBoneWorldPosition(name).xy(); }
    // The figure's mesh in the object's local space.
    ShapeBuilder Mesh() const {
        ShapeBuilder mesh;
        anim->skeleton().Build(mesh, Affine2::Identity());
        return mesh;
    }
    // True as soon as one vertex passes the test. An empty mesh gives false, so a check that
    // expects false needs another check that something was built.
    static bool HasColor(const ShapeBuilder& mesh, const std::function<bool(Color)>& test) {
        return std::any_of(mesh.vertices().begin(), mesh.vertices().end(),
                           [&](const Vertex& v) { return test(v.color); });
    }
};

void ExpectNear(Vector2 a, Vector2 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

TEST_F(SkeletonAnimationTest, BonePointsFollowTheTransform) {
    Vector2 head = Bone("head"), tip = Bone("weapon_tip");
    EXPECT_GT(head.y, 0.5f) << "the head sits on top of the figure";

    anim->transform()->SetPosition({3.f, 1.f, 0.f});
    ExpectNear(Bone("head"), head + Vector2{3.f, 1.f});
    anim->transform()->SetLocalScale({2.f, 2.f, 1.f});
    ExpectNear(Bone("head"), Vector2{3.f, 1.f} + head * 2.f);
    anim->transform()->SetLocalScale({1.f, 1.f, 1.f});
    // A half turn about y mirrors x around the object and leaves y alone, so a tip at offset tip.x
    // to the right ends at 3 - tip.x.
    anim->transform()->SetEulerAngles({0.f, 180.f, 0.f});  // facing left
    ExpectNear(Bone("weapon_tip"), Vector2{3.f - tip.x, 1.f + tip.y});
}

TEST_F(SkeletonAnimationTest, ClipsMoveTheBonePoints) {
    // Taken before a clip plays. The checks compare against these points, and the end of each
    // round must bring the head back to them.
    const Vector2 rest[] = {Bone("head"), Bone("weapon_tip"), Bone("root")};
    struct Case {
        const char* clip;
        float at;  // seconds in
        std::function<void(Vector2 head, Vector2 tip, Vector2 root)> check;
    };
    const Case cases[] = {
        {"attack", 0.3f,
         [&](Vector2, Vector2 tip, Vector2) { EXPECT_GT(tip.y, rest[1].y + 0.2f) << "raised to swing"; }},
        {"die", 1.f, [&](Vector2 head, Vector2, Vector2) { EXPECT_LT(head.y, 0.4f) << "fallen"; }},
        {"win", 0.5f, [&](Vector2, Vector2, Vector2 root) { EXPECT_GT(root.y, 0.2f) << "in the air"; }},
        {"spawn", 0.f,
         [&](Vector2 head, Vector2, Vector2) { EXPECT_LT(head.y, 0.05f) << "popping in from nothing"; }},
        {"move", 0.15f,
         [&](Vector2 head, Vector2, Vector2) { EXPECT_NE(head.x, rest[0].x) << "leaning into the walk"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        anim->state().SetAnimation(0, c.clip, false);
        // A frame of zero length applies the clip at its very start. The spawn case depends on it,
        // because Run(0) steps no frame at all.
        Frame(0.f);
        Run(c.at);
        c.check(Bone("head"), Bone("weapon_tip"), Bone("root"));
        // Clearing the track and stepping a frame returns the figure to rest, so the next clip
        // does not start from this one's pose.
        anim->state().ClearTracks();
        Frame();
        ExpectNear(Bone("head"), rest[0]);
    }
}

// Posing waits until a drawing or a lookup asks. With a viewer that still shows the pose of the last
// update when the clips change after it; without one the lookup poses what plays then.
TEST_F(SkeletonAnimationTest, PosesAreTakenAtTheLastUpdateOnlyWithAViewer) {
    const float restTip = Bone("weapon_tip").y;
    struct Case {
        const char* name;
        bool presenting;
        std::function<void(SkeletonTracks&)> change;
        bool raised;  // the swing of the last update still shows
    };
    const Case cases[] = {
        {"viewer, clip replaced", true, [](SkeletonTracks& t) { t.SetAnimation(0, "idle", true); }, true},
        {"viewer, track cleared", true, [](SkeletonTracks& t) { t.ClearTracks(); }, true},
        {"viewer, nothing changed", true, [](SkeletonTracks&) {}, true},
        {"no viewer, clip replaced", false, [](SkeletonTracks& t) { t.SetAnimation(0, "idle", true); }, false},
        {"no viewer, track cleared", false, [](SkeletonTracks& t) { t.ClearTracks(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetPresenting(c.presenting);
        anim->state().SetAnimation(0, "attack", false);
        Frame(0.f);
        Run(0.3f);
        c.change(anim->state());
        // The attack has run for about 0.31 s, when the weapon is lifted. With a viewer the tip
        // must still be more than 0.2 above rest although the clip has changed since; without one
        // the lookup sees idle or an empty track, and the tip is low.
        EXPECT_EQ(Bone("weapon_tip").y > restTip + 0.2f, c.raised);
        anim->state().ClearTracks();
        Frame();
    }
    // The flag is static and would outlast this test, so it is switched back on for the ones that
    // follow.
    Application::SetPresenting(true);
}

TEST_F(SkeletonAnimationTest, RangedWeaponsAimTheirMuzzleAhead) {
    for (RigWeapon weapon : {RigWeapon::Bow, RigWeapon::Gun, RigWeapon::Staff}) {
        SCOPED_TRACE(int(weapon));
        anim->skeleton().SetRig(Rig(weapon));
        Frame();
        // The muzzle must lie more than 0.1 in front of the chest, and above the hip, so a shot
        // starts ahead of the figure and not at its feet.
        EXPECT_GT(Bone("muzzle").x, Bone("chest").x + 0.1f);
        EXPECT_GT(Bone("muzzle").y, Bone("hip").y);
    }
}

TEST_F(SkeletonAnimationTest, UnknownBoneIsLoggedOnceAndGivesTheObjectPosition) {
    LogCapture log;
    anim->transform()->SetPosition({2.f, 5.f, 0.f});
    EXPECT_EQ(Bone("tail"), Vector2(2.f, 5.f));
    // The second lookup returns the same fallback but must not log again, or a bad name used on
    // every frame would flood the log.
    EXPECT_EQ(Bone("tail"), Vector2(2.f, 5.f));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Skeleton test: no bone \"tail\""));
    Vector2 out;
    EXPECT_TRUE(anim->skeleton().TryGetBonePosition("hand", out));
}

TEST_F(SkeletonAnimationTest, SkinsRecolourAndUnknownSkinsAreRefused) {
    auto red = [](Color c) { return c.r > 0.95f && c.g < 0.05f && c.b < 0.05f; };
    EXPECT_FALSE(HasColor(Mesh(), red));
    EXPECT_TRUE(anim->skeleton().SetSkin("rage"));
    // Called after SetSkin and before the mesh is built, so the slots take their colours from the
    // new skin.
    anim->skeleton().SetSlotsToSetupPose();
    EXPECT_TRUE(HasColor(Mesh(), red));

    LogCapture log;
    EXPECT_FALSE(anim->skeleton().SetSkin("ghost"));
    EXPECT_TRUE(log.Contains("Skeleton test: no skin \"ghost\""));
    // A refused skin leaves the current one in place.
    EXPECT_EQ(anim->skeleton().skinName(), "rage");
    // A new rig brings its own skins, so the choice made on the old one falls back to "default"
    // even though this rig also has a "rage".
    anim->skeleton().SetRig(Rig(RigWeapon::Axe));
    EXPECT_EQ(anim->skeleton().skinName(), "default");
}

TEST_F(SkeletonAnimationTest, TintMultipliesEveryColour) {
    anim->skeleton().SetTint({0.4f, 0.4f, 0.4f, 0.5f});
    ShapeBuilder mesh = Mesh();
    // Guards the check below, which an empty mesh would pass without proving anything.
    ASSERT_GT(mesh.vertexCount(), 100);
    EXPECT_FALSE(
        HasColor(mesh, [](Color c) { return c.r > 0.41f || c.g > 0.41f || c.b > 0.41f || c.a > 0.51f; }));
}

TEST_F(SkeletonAnimationTest, HitFlashesWhiteAndDeathFadesOut) {
    // Mean of r + g + b over the vertices, from 0 for black to 3 for white. Alpha is left out, so
    // fading does not change it.
    auto brightness = [](const ShapeBuilder& mesh) {
        float sum = 0.f;
        for (const Vertex& v : mesh.vertices()) sum += v.color.r + v.color.g + v.color.b;
        return sum / float(mesh.vertexCount());
    };
    float normal = brightness(Mesh());
    anim->state().SetAnimation(1, "hit", false);
    // Two frames, early enough in the hit for the flash to show.
    Run(1.f / 32.f);
    EXPECT_GT(brightness(Mesh()), normal + 0.5f);

    anim->state().SetAnimation(0, "die", false);
    // Takes the hit off the upper track, leaving the death to play alone.
    anim->state().ClearTrack(1);
    Run(1.25f);
    EXPECT_FALSE(HasColor(Mesh(), [](Color c) { return c.a > 0.f; }));
    // The clip has ended and the figure is invisible, yet a one-shot stays current until it is
    // replaced or cleared.
    EXPECT_EQ(anim->state().currentAnimationName(0), "die");
}

TEST_F(SkeletonAnimationTest, UnscaledSkeletonsPlayWhileTheGameIsPaused) {
    auto* menu = GameObject::Create("Menu")->AddComponent<SkeletonAnimation>();
    menu->skeleton().SetUpdateUnscaled(true);
    TrackEntry paused = anim->state().SetAnimation(0, "idle", true);
    TrackEntry playing = menu->state().SetAnimation(0, "idle", true);
    Time::SetTimeScale(0.f);
    Run(0.5f);
    // Both skeletons saw the same 32 frames. With the time scale at 0 the scaled one gained
    // nothing, while the unscaled one gained the full 0.5 s.
    EXPECT_FLOAT_EQ(paused.trackTime(), 0.f);
    EXPECT_FLOAT_EQ(playing.trackTime(), 0.5f);
}

TEST_F(SkeletonAnimationTest, DestroyingTheComponentEmptiesItsHandles) {
    TrackEntry entry = anim->state().SetAnimation(0, "idle", true);
    // Destroys the object at once, and its tracks with it. The handle lives on in the test and
    // must read as empty instead of reaching freed memory.
    GameObject::DestroyImmediate(anim->gameObject());
    EXPECT_FALSE(entry.valid());
}

}  // namespace
