/*
 * Builds a posed rig into a mesh by painter's order: shapes appended later cover earlier ones, so
 * the call order in RigPainter::Build is the layering. Body, head and weapon are modelled around
 * their own origin, then moved to the joints given by RigLayout; limbs, feet, shield and cape are
 * drawn directly in rig space. Brush carries the shared mesh and mixes the hit flash into colours.
 * Once all the parts are in, the vertices added by this call are mapped to the target and tinted
 * together.
 */
#include "engine/skeleton/RigPainter.h"

#include <array>
#include <cmath>

#include "engine/render/ShapeBuilder.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/RigLayout.h"
#include "engine/skeleton/RigPose.h"

namespace Engine {

namespace {

// Scales the brightness; k > 1 lightens, never past white.
Color Darker(Color c, float k) {
    return {Mathf::Clamp01(c.r * k), Mathf::Clamp01(c.g * k), Mathf::Clamp01(c.b * k), c.a};
}

// Shapes in rig space with the hit flash applied to every colour; each part is built in its own
// frame and moved into place.
class Brush {
public:
    Brush(ShapeBuilder& mesh, float flash) : mesh(mesh), _flash(flash) {}

    // The white it blends towards keeps the colour's own alpha, so a flash never makes a
    // translucent part more opaque. At flash 0.5 a channel of 0.2 becomes 0.6.
    Color operator()(Color c) const { return Color::Lerp(c, Color(1.f, 1.f, 1.f, c.a), _flash); }
    // Shading comes before the flash, so at full flash both ends are white and the gradient
    // vanishes.
    Paint Gradient(Color c) const {
        return Paint::Vertical((*this)(Darker(c, 1.12f)), (*this)(Darker(c, 0.82f)));
    }

    // Take the mark before a part's first shape. Place moves every vertex from there to the end of
    // the mesh, so nothing already in its final position may be added in between.
    int Mark() const { return mesh.vertexCount(); }
    void Place(int from, Vector2 origin, float degrees) {
        // Rotation is applied first, about the part's own origin, and then the shift to the joint.
        mesh.Transform(Affine2::Translate(origin) * Affine2::Rotate(degrees), from);
    }
    // Scales a unit circle, so the radii are the scale factors. It takes its own mark, so shapes
    // added earlier to the same part stay unstretched, and the part's later Place still moves the
    // result.
    void Ellipse(Vector2 center, Vector2 radii, Paint paint) {
        int from = Mark();
        mesh.Circle({}, 1.f, paint, 24);
        mesh.Transform(Affine2::Translate(center) * Affine2::Scale(radii), from);
    }

    ShapeBuilder& mesh;

private:
    float _flash;
};

// The upper corners follow the shoulders while the hem swings back and up: at sway 1 the rear hem
// corner goes from x = -0.16 to -0.30 and rises by 0.08. The hem height scales with leg length.
void Cape(Brush& b, const RigLayout& l, const RigPalette& c, const RigPose& pose, float legs) {
    float sway = pose.capeSway;
    std::array<Vector2, 4> cape{l.frontShoulder + Vector2{0.02f, 0.02f},
                                l.backShoulder + Vector2{-0.04f, 0.03f},
                                Vector2{-0.16f - 0.14f * sway, 0.25f * legs + 0.08f * sway},
                                Vector2{0.04f - 0.1f * sway, 0.3f * legs + 0.05f * sway}};
    b.mesh.Polygon(cape, b.Gradient(c.cape));
}

// Takes the full width and halves it into the capsule's radius. The flash is added here, so pass
// the plain colour.
void Limb(Brush& b, Vector2 from, Vector2 to, float width, Color color) {
    b.mesh.Capsule(from, to, 0.5f * width, b(color));
}

// Points towards +x, the facing direction. Build draws legs at 1.1 times the limb width, a radius
// of 0.55 * limb, which matches the radius used here.
void Foot(Brush& b, Vector2 foot, float width, Color color) {
    b.mesh.Capsule(foot, foot + Vector2{0.06f, 0.f}, 0.55f * width, b(color));
}

// Three stacked discs, largest first; the 0.14 and 0.11 radii leave a rim 0.03 wide.
void Shield(Brush& b, Vector2 at, const RigPalette& c) {
    b.mesh.Circle(at, 0.14f, b(c.trim));
    b.mesh.Circle(at, 0.11f, b.Gradient(c.body));
    b.mesh.Circle(at, 0.035f, b(c.accent));
}

// Modelled with the hip at the origin and the torso rising along +y, so the final Place leans it
// about the hip.
void Body(Brush& b, const RigDescription& rig, const RigLayout& l, const RigPalette& c) {
    float w = rig.bodyWidth, h = rig.bodyHeight;
    int from = b.Mark();
    switch (rig.bodyShape) {
        case RigBodyShape::Box:
            b.mesh.RoundedRect({-0.5f * w, 0.f, w, h}, 0.25f * w, b.Gradient(c.body));
            break;
        case RigBodyShape::Round:
            b.Ellipse({0.f, 0.5f * h}, {0.5f * w, 0.5f * h}, b.Gradient(c.body));
            break;
        case RigBodyShape::Barrel:
            // Spans -0.1h to h, dipping below the hip, and is 1.24 times the nominal width.
            b.Ellipse({0.f, 0.45f * h}, {0.62f * w, 0.55f * h}, b.Gradient(c.body));
            break;
        case RigBodyShape::Slim:
            // The ends are inset by the radius so the round caps finish exactly at 0 and h. This
            // needs a height of at least 0.7 * w.
            b.mesh.Capsule({0.f, 0.35f * w}, {0.f, h - 0.35f * w}, 0.35f * w, b.Gradient(c.body));
            break;
    }
    // A belt reads as a waist at any size.
    b.mesh.RoundedRect({-0.5f * w, 0.12f * h, w, 0.1f * h}, 0.02f, b(c.trim));
    b.Place(from, l.hip, l.bodyAngle);
}

// Works in the head's frame, so it must run before Head places its vertices. Sizes are fractions
// of the head radius, and both eyes sit on the +x side because the figure faces that way.
void Eyes(Brush& b, const RigDescription& rig, float r, const RigPalette& c) {
    Vector2 front{0.45f * r, 0.1f * r}, back{0.08f * r, 0.1f * r};
    switch (rig.eyes) {
        case RigEyes::Normal:
            b.mesh.Circle(front, 0.13f * r, b(c.eyes));
            b.mesh.Circle(back, 0.11f * r, b(c.eyes));
            break;
        case RigEyes::Angry:
            b.mesh.Circle(front, 0.12f * r, b(c.eyes));
            b.mesh.Circle(back, 0.1f * r, b(c.eyes));
            b.mesh.Line({-0.05f * r, 0.38f * r}, {0.65f * r, 0.22f * r}, 0.09f * r, b(c.eyes));
            break;
        case RigEyes::Glow:
            // The halo goes first so the solid eye stays on top; its alpha scales with the eye
            // colour's own.
            b.mesh.Circle(front, 0.2f * r, b(c.eyes.WithAlpha(0.35f * c.eyes.a)));
            b.mesh.Circle(front, 0.11f * r, b(c.eyes));
            b.mesh.Circle(back, 0.09f * r, b(c.eyes));
            break;
    }
}

// Accessories are tested independently, so a rig can wear several; later ones cover earlier ones.
void Headwear(Brush& b, const RigDescription& rig, float r, const RigPalette& c) {
    if (rig.Has(RigAccessory::Tusks))
        for (float x : {0.15f * r, 0.55f * r}) {
            std::array<Vector2, 3> tusk{Vector2{x - 0.09f * r, -0.45f * r},
                                        Vector2{x + 0.09f * r, -0.45f * r},
                                        Vector2{x + 0.04f * r, -0.12f * r}};
            b.mesh.Polygon(tusk, b(c.trim));
        }
    if (rig.Has(RigAccessory::Helmet)) {
        // A half disc slightly larger than the head radius, so it covers the crown of a round
        // head.
        b.mesh.Pie({}, 1.08f * r, 0.f, 180.f, b.Gradient(c.trim));
        b.mesh.RoundedRect({-1.12f * r, -0.04f * r, 2.24f * r, 0.16f * r}, 0.05f * r,
                           b(Darker(c.trim, 0.85f)));
    }
    if (rig.Has(RigAccessory::Horns))
        for (float side : {-1.f, 1.f}) {
            std::array<Vector2, 3> horn{Vector2{side * 0.42f * r, 0.62f * r},
                                        Vector2{side * 0.75f * r, 0.45f * r},
                                        Vector2{side * 1.05f * r, 1.3f * r}};
            b.mesh.Polygon(horn, b.Gradient(c.trim));
        }
    if (rig.Has(RigAccessory::Crown)) {
        b.mesh.RoundedRect({-0.62f * r, 0.72f * r, 1.24f * r, 0.26f * r}, 0.03f * r, b(c.accent));
        // The spikes start at 0.96r, just under the band's top edge at 0.98r, so no gap shows
        // between them.
        for (float x : {-0.5f, 0.f, 0.5f}) {
            std::array<Vector2, 3> spike{Vector2{(x - 0.14f) * r, 0.96f * r},
                                         Vector2{(x + 0.14f) * r, 0.96f * r}, Vector2{x * r, 1.35f * r}};
            b.mesh.Polygon(spike, b(c.accent));
        }
        b.mesh.Circle({0.f, 0.85f * r}, 0.08f * r, b(c.cape));
    }
    if (rig.Has(RigAccessory::Hat)) {
        // The tip sits at negative x, so the hat leans backwards. The brim is drawn afterwards to
        // cover the cone's base.
        std::array<Vector2, 3> cone{Vector2{-0.85f * r, 0.55f * r}, Vector2{0.85f * r, 0.55f * r},
                                    Vector2{-0.3f * r, 1.95f * r}};
        b.mesh.Polygon(cone, b.Gradient(c.accent));
        b.mesh.Capsule({-1.1f * r, 0.55f * r}, {1.1f * r, 0.55f * r}, 0.1f * r, b(Darker(c.accent, 0.8f)));
    }
}

void Head(Brush& b, const RigDescription& rig, const RigLayout& l, const RigPalette& c) {
    float r = l.headRadius;
    int from = b.Mark();
    switch (rig.headShape) {
        case RigHeadShape::Circle:
            b.mesh.Circle({}, r, b.Gradient(c.skin));
            break;
        case RigHeadShape::Square:
            b.mesh.RoundedRect({-r, -r, 2.f * r, 2.f * r}, 0.3f * r, b.Gradient(c.skin));
            break;
        case RigHeadShape::Oval:
            b.Ellipse({}, {0.85f * r, 1.1f * r}, b.Gradient(c.skin));
            break;
    }
    // Eyes and headwear are added before Place so that they tilt with the head.
    Eyes(b, rig, r, c);
    Headwear(b, rig, r, c);
    b.Place(from, l.head, l.headAngle);
}

// In the weapon's frame: the grip at the origin, pointing along +y.
void Weapon(Brush& b, const RigDescription& rig, const RigLayout& l, const RigPalette& c,
            const RigPose& pose) {
    const float len = rig.weaponLength;
    int from = b.Mark();
    switch (rig.weapon) {
        case RigWeapon::None:
            return;
        case RigWeapon::Sword: {
            // The edges run parallel up to 86% of the length and then meet at the point.
            std::array<Vector2, 5> blade{Vector2{-0.035f, 0.05f}, Vector2{0.035f, 0.05f},
                                         Vector2{0.035f, 0.86f * len}, Vector2{0.f, len},
                                         Vector2{-0.035f, 0.86f * len}};
            b.mesh.Polygon(blade, b(c.weapon));
            b.mesh.Line({0.f, 0.08f}, {0.f, 0.84f * len}, 0.012f, b(Darker(c.weapon, 0.8f)));
            b.mesh.RoundedRect({-0.09f, 0.03f, 0.18f, 0.035f}, 0.01f, b(c.accent));
            b.mesh.RoundedRect({-0.02f, -0.08f, 0.04f, 0.11f}, 0.01f, b(Darker(c.trim, 0.6f)));
            b.mesh.Circle({0.f, -0.09f}, 0.03f, b(c.accent));
            break;
        }
        case RigWeapon::Axe: {
            b.mesh.RoundedRect({-0.022f, -0.08f, 0.044f, len + 0.06f}, 0.015f, b(Darker(c.trim, 0.55f)));
            std::array<Vector2, 5> head{Vector2{0.02f, 0.6f * len}, Vector2{0.16f, 0.5f * len},
                                        Vector2{0.22f, 0.78f * len}, Vector2{0.16f, 1.03f * len},
                                        Vector2{0.02f, 0.95f * len}};
            b.mesh.Polygon(head, b(c.weapon));
            break;
        }
        case RigWeapon::Spear: {
            // The shaft runs from -0.3 to 0.6 of the length, so the hand holds it a third of the
            // way up. The tip starts at 0.54 and overlaps the shaft.
            b.mesh.RoundedRect({-0.016f, -0.3f * len, 0.032f, 0.9f * len}, 0.012f, b(Darker(c.trim, 0.55f)));
            std::array<Vector2, 4> tip{Vector2{-0.05f, 0.58f * len}, Vector2{0.f, 0.54f * len},
                                       Vector2{0.05f, 0.58f * len}, Vector2{0.f, 0.72f * len}};
            b.mesh.Polygon(tip, b(c.weapon));
            break;
        }
        case RigWeapon::Bow: {
            float half = 0.5f * len, bulge = 0.12f, pull = RigLayout::BowPull(pose.weaponAction);
            std::array<Vector2, 9> arc;
            for (int i = 0; i < 9; ++i) {
                // Nine points from -half to +half: i = 0, 4 and 8 give -half, 0 and +half. The
                // parabola is 0.12 high in the middle and 0 at the ends, where the string is tied.
                // The length must not be 0, as x is divided by half.
                float x = -half + half * 2.f * float(i) / 8.f;
                arc[std::size_t(i)] = {x, bulge * (1.f - (x / half) * (x / half))};
            }
            b.mesh.Polyline(arc, 0.035f, b(c.weapon));
            // Two segments meeting at the pulled point; with no pull they form one straight
            // string.
            b.mesh.Line({-half, 0.f}, {0.f, -pull}, 0.012f, b(c.trim));
            b.mesh.Line({0.f, -pull}, {half, 0.f}, 0.012f, b(c.trim));
            // The arrow's tail follows the string while its head stays fixed, so the visible shaft
            // lengthens as the bow is drawn.
            b.mesh.Line({0.f, -pull}, {0.f, 0.18f}, 0.018f, b(Darker(c.trim, 0.6f)));
            std::array<Vector2, 3> head{Vector2{-0.035f, 0.18f}, Vector2{0.035f, 0.18f}, Vector2{0.f, 0.24f}};
            b.mesh.Polygon(head, b(c.accent));
            break;
        }
        case RigWeapon::Staff: {
            float glow = pose.weaponAction;
            b.mesh.RoundedRect({-0.018f, -0.35f * len, 0.036f, len}, 0.015f, b(Darker(c.trim, 0.55f)));
            // The halo lies behind the orb and grows with the glow: at 0.5 its radius is 0.115 and
            // its alpha 0.175.
            if (glow > 0.f)
                b.mesh.Circle({0.f, 0.7f * len}, 0.07f + 0.09f * glow, b(c.accent.WithAlpha(0.35f * glow)));
            b.mesh.Circle({0.f, 0.7f * len}, 0.07f, b.Gradient(c.accent));
            break;
        }
        case RigWeapon::Gun: {
            b.mesh.RoundedRect({-0.03f, -0.09f, 0.06f, 0.1f}, 0.015f, b(Darker(c.trim, 0.6f)));
            b.mesh.RoundedRect({-0.04f, -0.03f, 0.08f, len + 0.03f}, 0.02f, b.Gradient(c.weapon));
            float flash = pose.weaponAction;
            // Both discs shrink with the action value. The core skips the brush, since blending
            // white towards white changes nothing.
            if (flash > 0.f) {
                b.mesh.Circle({0.f, len + 0.07f}, 0.11f * flash, b(c.accent.WithAlpha(0.8f)));
                b.mesh.Circle({0.f, len + 0.06f}, 0.05f * flash, Color::white());
            }
            break;
        }
    }
    b.Place(from, l.frontHand, l.weaponAngle);
}

}  // namespace

void RigPainter::Build(ShapeBuilder& mesh, const RigDescription& rig, const RigPalette& c,
                       const RigPose& pose, const RigLayout& l, const Affine2& toTarget, Color tint) {
    // The rightmost matrix applies first: the root's pose, then the owner's mapping into the
    // target.
    Affine2 toScreen = toTarget * l.root;
    // The mesh may already hold other shapes; starting from this index leaves them unmoved and
    // untinted.
    int first = mesh.vertexCount();
    mesh.SetYDown(false);
    // The root of the determinant is the average scale: 100 by 100 gives 10000, hence 100. The
    // absolute value matters because a mirrored or flipped matrix has a negative determinant,
    // whose root would be NaN.
    mesh.SetDetail(std::sqrt(std::fabs(toScreen.determinant())));
    Brush b(mesh, Mathf::Clamp01(pose.flash));
    const float limb = rig.limbWidth;

    if (rig.Has(RigAccessory::Cape)) Cape(b, l, c, pose, rig.legLength);
    // The far arm and leg are darkened to set them apart from the near ones.
    Limb(b, l.backShoulder, l.backHand, limb, Darker(c.limbs, 0.8f));
    b.mesh.Circle(l.backHand, 0.6f * limb, b(Darker(c.skin, 0.85f)));
    // Drawn over the back hand but before the torso, which can overlap it.
    if (rig.Has(RigAccessory::Shield)) Shield(b, l.backHand, c);
    Limb(b, l.backHip, l.backFoot, limb * 1.1f, Darker(c.limbs, 0.8f));
    Foot(b, l.backFoot, limb, Darker(c.limbs, 0.55f));
    Limb(b, l.frontHip, l.frontFoot, limb * 1.1f, c.limbs);
    Foot(b, l.frontFoot, limb, Darker(c.limbs, 0.7f));
    Body(b, rig, l, c);
    Head(b, rig, l, c);
    Weapon(b, rig, l, c, pose);
    // The front arm and hand come after the weapon so the fist covers the grip.
    Limb(b, l.frontShoulder, l.frontHand, limb, c.limbs);
    b.mesh.Circle(l.frontHand, 0.6f * limb, b(c.skin));

    // Has to wait until all parts are built, because they are positioned in rig space.
    mesh.Transform(toScreen, first);
    mesh.Tint(tint.WithAlpha(tint.a * Mathf::Clamp01(pose.alpha)), first);
}

}  // namespace Engine
