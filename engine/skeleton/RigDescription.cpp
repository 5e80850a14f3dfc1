/*
 * Builds a RigDescription from parsed JSON by starting from the default rig and overwriting the
 * fields that pass their checks. FromJson drives the work through a RigReader, whose methods take
 * the parent object, the key, the path to print in errors and a reference to the target field. An
 * absent key is silent, a bad value is logged, and neither stops the rest of the document from
 * being read. The finished description is then queried by name through FindClip and FindSkin.
 */
#include "engine/skeleton/RigDescription.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Pairs the spelling used in JSON with its enum value. The name is only a view, which is enough
// here because the tables below point at string literals.
template <class E>
struct Named {
    std::string_view name;
    E value;
};

constexpr std::array<Named<RigBodyShape>, 4> kBodyShapes{{{"box", RigBodyShape::Box},
                                                          {"round", RigBodyShape::Round},
                                                          {"barrel", RigBodyShape::Barrel},
                                                          {"slim", RigBodyShape::Slim}}};
constexpr std::array<Named<RigHeadShape>, 3> kHeadShapes{
    {{"circle", RigHeadShape::Circle}, {"square", RigHeadShape::Square}, {"oval", RigHeadShape::Oval}}};
constexpr std::array<Named<RigEyes>, 3> kEyes{
    {{"normal", RigEyes::Normal}, {"angry", RigEyes::Angry}, {"glow", RigEyes::Glow}}};
constexpr std::array<Named<RigWeapon>, 7> kWeapons{{{"none", RigWeapon::None},
                                                    {"sword", RigWeapon::Sword},
                                                    {"axe", RigWeapon::Axe},
                                                    {"spear", RigWeapon::Spear},
                                                    {"bow", RigWeapon::Bow},
                                                    {"staff", RigWeapon::Staff},
                                                    {"gun", RigWeapon::Gun}}};
constexpr std::array<Named<RigAccessory>, 7> kAccessories{{{"helmet", RigAccessory::Helmet},
                                                           {"horns", RigAccessory::Horns},
                                                           {"crown", RigAccessory::Crown},
                                                           {"cape", RigAccessory::Cape},
                                                           {"shield", RigAccessory::Shield},
                                                           {"hat", RigAccessory::Hat},
                                                           {"tusks", RigAccessory::Tusks}}};

// Joins a table's names for error messages, adding the separator once something is already in the
// string: kBodyShapes gives "box, round, barrel, slim". New table entries therefore show up in the
// messages by themselves.
template <class E, std::size_t N>
std::string Choices(const std::array<Named<E>, N>& table) {
    std::string out;
    for (const auto& entry : table) out += (out.empty() ? "" : ", ") + std::string(entry.name);
    return out;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(std::string_view text, Color& out) {
    // The lengths include the '#'. The empty test has to come first, because text[0] is read right
    // after it.
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    std::uint32_t value = 0;
    // from_chars stops at the first character that is not a hex digit, so success alone is not
    // enough: "#12345G" parses five digits and is rejected by the end check. At most eight digits
    // get here, so the value fits 32 bits.
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Six digits are shifted up to make room for an opaque alpha: "#FF8000" reads as 0xFF8000 and
    // becomes 0xFF8000FF. Eight digits already carry their alpha.
    out = Color::FromRGBA(text.size() == 7 ? (value << 8) | 0xffu : value);
    return true;
}

// Reads fields of one rig document; each bad field is reported with the file and the field's path
// and leaves the value it would have set alone.
class RigReader {
public:
    explicit RigReader(std::string_view source) : _source(source) {}

    void Error(std::string_view field, std::string_view problem) const {
        Log::Error("Rig " + std::string(_source) + ": " + std::string(field) + " " + std::string(problem));
    }

    // Returns nullptr both when the key is absent and when it has the wrong type, but logs only
    // the second, so callers just skip the section. The pointer refers into the parent document
    // and lasts no longer than it.
    const Json* Object(const Json& parent, const char* key, std::string_view field) const {
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) {
            Error(field, "must be an object");
            return nullptr;
        }
        return &*it;
    }

    // Both bounds are inclusive. The target is assigned only after the type and range checks, so
    // on any failure it keeps what it held before, which may be a default or a value copied from
    // an existing clip.
    void Number(const Json& parent, const char* key, std::string_view field, float& out, float lo,
                float hi) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_number()) return Error(field, "must be a number");
        float v = it->get<float>();
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is
        // rejected as well.
        if (!(v >= lo && v <= hi))
            return Error(field, "is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                                    std::to_string(hi));
        out = v;
    }

    // Lookup writes to the target only on a match, so an unknown name leaves it unchanged and the
    // error lists the accepted names.
    template <class E, std::size_t N>
    void Enum(const Json& parent, const char* key, std::string_view field, E& out,
              const std::array<Named<E>, N>& table) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_string()) return Error(field, "must be a string");
        if (!Lookup(it->get_ref<const std::string&>(), table, out))
            Error(field, "is \"" + it->get<std::string>() + "\", not one of " + Choices(table));
    }

    void Colour(const Json& parent, const char* key, std::string_view field, Color& out) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_string() || !ParseHexColor(it->get_ref<const std::string&>(), out))
            Error(field, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }

    // Walks the document's keys rather than the parts table, so that a misspelt part is reported
    // instead of being ignored. The member pointers let one loop fill whichever palette is passed
    // in, the rig's own or a skin's copy, and the field prefix gives paths such as "colors.body".
    void Palette(const Json& colors, const std::string& field, RigPalette& out) const {
        constexpr std::array<std::pair<const char*, Color RigPalette::*>, 8> kParts{
            {{"body", &RigPalette::body},
             {"trim", &RigPalette::trim},
             {"skin", &RigPalette::skin},
             {"limbs", &RigPalette::limbs},
             {"weapon", &RigPalette::weapon},
             {"accent", &RigPalette::accent},
             {"eyes", &RigPalette::eyes},
             {"cape", &RigPalette::cape}}};
        for (auto it = colors.begin(); it != colors.end(); ++it) {
            bool known = false;
            for (const auto& [key, member] : kParts)
                if (it.key() == key) {
                    Colour(colors, key, field + "." + key, out.*member);
                    known = true;
                }
            if (!known)
                Error(field + "." + it.key(),
                      "is not a part (body, trim, skin, limbs, weapon, accent, eyes, cape)");
        }
    }

    // Matching is exact and case-sensitive. The result must be checked before the target is used,
    // since a caller such as ReadAccessories passes in an uninitialised variable.
    template <class E, std::size_t N>
    static bool Lookup(std::string_view name, const std::array<Named<E>, N>& table, E& out) {
        for (const auto& entry : table)
            if (entry.name == name) {
                out = entry.value;
                return true;
            }
        return false;
    }

private:
    // Not owned: the string behind it must outlive the reader. FromJson keeps its reader local, so
    // the caller's argument lasts long enough.
    std::string_view _source;
};

// Each valid name sets its bit, so order and duplicates do not matter: ["helmet", "cape"] gives 1
// | 8 = 9. A bad entry is logged and the others still count.
void ReadAccessories(const RigReader& r, const Json& doc, RigDescription& rig) {
    auto it = doc.find("accessories");
    if (it == doc.end()) return;
    if (!it->is_array()) return r.Error("accessories", "must be an array of names");
    for (const Json& item : *it) {
        RigAccessory accessory;
        if (item.is_string() &&
            RigReader::Lookup(item.get_ref<const std::string&>(), kAccessories, accessory))
            rig.accessories |= std::uint32_t(accessory);
        else
            r.Error("accessories", "has " + item.dump() + ", not one of " + Choices(kAccessories));
    }
}

// A skin with a bad colour is still added, with the rig's own colour for that part; only an entry
// that is not an object is dropped.
void ReadSkins(const RigReader& r, const Json& doc, RigDescription& rig) {
    const Json* skins = r.Object(doc, "skins", "skins");
    if (!skins) return;
    for (auto it = skins->begin(); it != skins->end(); ++it) {
        std::string field = "skins." + it.key();
        if (!it->is_object()) {
            r.Error(field, "must be an object of part colours");
            continue;
        }
        // A skin starts from the rig's own colours and changes the parts it names.
        RigDescription::Skin skin{it.key(), rig.palette};
        r.Palette(*it, field, skin.palette);
        rig.skins.push_back(std::move(skin));
    }
}

// The rig already holds the default clips, so an entry either changes the clip of that name or
// adds a new one. With {"attack": {"length": 1.2}}, the attack motion stays and its length goes
// from 0.8 to 1.2.
void ReadClips(const RigReader& r, const Json& doc, RigDescription& rig) {
    const Json* clips = r.Object(doc, "clips", "clips");
    if (!clips) return;
    for (auto it = clips->begin(); it != clips->end(); ++it) {
        std::string field = "clips." + it.key();
        if (!it->is_object()) {
            r.Error(field, "must be an object with \"length\" and/or \"motion\"");
            continue;
        }
        RigClip clip{it.key(), RigMotion::Idle, 1.f};
        RigClip* existing = nullptr;
        for (RigClip& c : rig.clips)
            if (c.name == clip.name) existing = &c;
        // Edits are made on a copy and stored at the end, so an entry rejected for its motion
        // leaves the existing clip exactly as it was.
        if (existing) clip = *existing;
        auto motion = it->find("motion");
        if (motion != it->end()) {
            if (!motion->is_string() ||
                !TryParseRigMotion(motion->get_ref<const std::string&>(), clip.motion)) {
                r.Error(field + ".motion", "is not one of idle, move, attack, hit, die, win, spawn, dance");
                continue;
            }
        } else if (!existing) {
            // An existing clip may omit the motion because it keeps its own; for a new one the
            // Idle set above is only a placeholder and must not be stored unasked.
            r.Error(field, "is a new clip and needs a \"motion\"");
            continue;
        }
        // A bad length does not reject the clip: it keeps the length it had, or 1 for a new clip.
        r.Number(*it, "length", field + ".length", clip.length, 0.01f, 60.f);
        // The pointer is still good here, because the vector grows only in the other branch, after
        // which the pointer is looked up afresh for the next entry.
        if (existing)
            *existing = std::move(clip);
        else
            rig.clips.push_back(std::move(clip));
    }
}

}  // namespace

// The result points into the clips vector, so it is invalid once that vector changes or the
// description is destroyed.
const RigClip* RigDescription::FindClip(std::string_view clip) const {
    for (const RigClip& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

// "default" is answered before the list is searched, so that name always means the base palette.
// Other results point into the skins vector and share its lifetime.
const RigPalette* RigDescription::FindSkin(std::string_view skin) const {
    if (skin == "default") return &palette;
    for (const Skin& s : skins)
        if (s.name == skin) return &s.palette;
    return nullptr;
}

RigDescription RigDescription::Default() {
    RigDescription rig;
    rig.clips = {{"idle", RigMotion::Idle, 1.f},      {"move", RigMotion::Move, 0.6f},
                 {"attack", RigMotion::Attack, 0.8f}, {"hit", RigMotion::Hit, 0.3f},
                 {"die", RigMotion::Die, 1.f},        {"win", RigMotion::Win, 1.f},
                 {"spawn", RigMotion::Spawn, 0.5f},   {"dance", RigMotion::Dance, 1.2f}};
    return rig;
}

RigDescription RigDescription::FromJson(const Json& doc, std::string_view source) {
    RigDescription rig = Default();
    RigReader r(source);
    // Has to come before the key loop: calling key() on an iterator over anything but an object
    // throws.
    if (!doc.is_object()) {
        r.Error("document", "is not a JSON object; using the default rig");
        return rig;
    }
    constexpr std::array<std::string_view, 10> kKeys{"name",   "scale",       "body",   "head",  "limbs",
                                                     "weapon", "accessories", "colors", "skins", "clips"};
    // Unknown keys are only reported. Without this a misspelt section would look absent to the
    // readers below and pass in silence.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (std::find(kKeys.begin(), kKeys.end(), it.key()) == kKeys.end())
            r.Error(it.key(), "is not a rig field");
    if (auto it = doc.find("name"); it != doc.end()) {
        if (it->is_string())
            rig.name = it->get<std::string>();
        else
            r.Error("name", "must be a string");
    }
    r.Number(doc, "scale", "scale", rig.scale, 0.05f, 20.f);
    if (const Json* body = r.Object(doc, "body", "body")) {
        r.Enum(*body, "shape", "body.shape", rig.bodyShape, kBodyShapes);
        r.Number(*body, "width", "body.width", rig.bodyWidth, 0.05f, 2.f);
        r.Number(*body, "height", "body.height", rig.bodyHeight, 0.05f, 2.f);
    }
    if (const Json* head = r.Object(doc, "head", "head")) {
        r.Enum(*head, "shape", "head.shape", rig.headShape, kHeadShapes);
        r.Number(*head, "size", "head.size", rig.headSize, 0.05f, 2.f);
        r.Enum(*head, "eyes", "head.eyes", rig.eyes, kEyes);
    }
    if (const Json* limbs = r.Object(doc, "limbs", "limbs")) {
        r.Number(*limbs, "arm", "limbs.arm", rig.armLength, 0.05f, 2.f);
        r.Number(*limbs, "leg", "limbs.leg", rig.legLength, 0.05f, 2.f);
        r.Number(*limbs, "width", "limbs.width", rig.limbWidth, 0.01f, 1.f);
    }
    if (const Json* weapon = r.Object(doc, "weapon", "weapon")) {
        r.Enum(*weapon, "type", "weapon.type", rig.weapon, kWeapons);
        r.Number(*weapon, "length", "weapon.length", rig.weaponLength, 0.05f, 3.f);
    }
    ReadAccessories(r, doc, rig);
    if (const Json* colors = r.Object(doc, "colors", "colors")) r.Palette(*colors, "colors", rig.palette);
    // After the colours: a skin starts from them.
    ReadSkins(r, doc, rig);
    ReadClips(r, doc, rig);
    return rig;
}

}  // namespace Engine
