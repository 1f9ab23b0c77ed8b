/*
 * Turns JSON text into a camera-work sequence, or into an error that says where the text is wrong.
 * Parse hands the root to ReadObject, which looks up each key in a table of small readers; these
 * check the kind and range of a value, store it, and go back through ReadObject for nested
 * actions, sounds and templates. The `where` text grows along the way, so a deep failure reads
 * like "cameraWorkList[2].cameraToPos[1]: expected a number". The first failure ends the reading,
 * and the half-filled result is dropped.
 */
#include "presentation/camerawork/CameraWorkReader.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace CameraWork {

using nlohmann::json;
using Velmora::Color;
using Velmora::Err;
using Velmora::Result;
using Velmora::Vec3;

namespace {

using Status = Result<void>;

Status Fail(const std::string& where, std::string_view what) { return Err{fmt::format("{}: {}", where, what)}; }

Status ReadFloat(const json& v, const std::string& where, float& out) {
    if (!v.is_number()) return Fail(where, "expected a number");
    // Checked as the float it becomes: a double beyond the float range would turn into infinity.
    const double d = v.get<double>();
    // The negated <= also refuses a NaN, for which a plain > would be false. As an example of the
    // range, 1e39 is a finite double but lies above the float maximum of about 3.4e38, so it fails
    // here.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        return Fail(where, "expected a finite number");
    }
    out = static_cast<float>(d);
    return {};
}

// Times and lengths: a negative one would never be reached the way it was written.
Status ReadSeconds(const json& v, const std::string& where, float& out) {
    VELMORA_TRY_VOID(ReadFloat(v, where, out));
    // The value is already stored when this check fails, so `out` may hold a negative number after
    // an error; callers must not use it then.
    if (out < 0) return Fail(where, "expected 0 or more seconds");
    return {};
}

Status ReadInt(const json& v, const std::string& where, int& out) {
    // The JSON library keeps 3 and 3.0 apart: the second is a floating-point number and is refused
    // even though its value is whole.
    if (!v.is_number_integer()) return Fail(where, "expected a whole number");
    // An unsigned number above the int64 range would wrap to a negative one when read as signed.
    if (v.is_number_unsigned() && v.get<uint64_t>() > 1'000'000u) return Fail(where, "whole number out of range");
    // Unsigned values are at most 1,000,000 by now, so the signed read keeps their value; the next
    // check then bounds the negative side, and the cast to int loses nothing.
    const auto i = v.get<int64_t>();
    if (i < -1'000'000 || i > 1'000'000) return Fail(where, "whole number out of range");
    out = static_cast<int>(i);
    return {};
}

Status ReadBool(const json& v, const std::string& where, bool& out) {
    if (!v.is_boolean()) return Fail(where, "expected true or false");
    out = v.get<bool>();
    return {};
}

Status ReadText(const json& v, const std::string& where, std::string& out) {
    if (!v.is_string()) return Fail(where, "expected a text");
    out = v.get<std::string>();
    return {};
}

// Fills `out`, which must have room for `count` floats. The length has to match exactly, so a
// colour without its alpha is an error rather than a colour with a default one. On a failure part
// of the way, the earlier elements have already been written.
Status ReadFloats(const json& v, const std::string& where, float* out, size_t count) {
    if (!v.is_array() || v.size() != count) return Fail(where, fmt::format("expected a list of {} numbers", count));
    for (size_t i = 0; i < count; ++i) VELMORA_TRY_VOID(ReadFloat(v[i], fmt::format("{}[{}]", where, i), out[i]));
    return {};
}

Status ReadVec3(const json& v, const std::string& where, Vec3& out) {
    float f[3];
    // The local array starts uninitialised and is read only once all three numbers are in, so a
    // failed read leaves `out` as it was.
    VELMORA_TRY_VOID(ReadFloats(v, where, f, 3));
    out = {f[0], f[1], f[2]};
    return {};
}

Status ReadColor(const json& v, const std::string& where, Color& out) {
    float f[4];
    VELMORA_TRY_VOID(ReadFloats(v, where, f, 4));
    // Both bounds are allowed, and the check comes before the assignment: [1, 0.5, 0, 1.2] fails
    // at index 3 and `out` keeps its old colour.
    for (int i = 0; i < 4; ++i) {
        if (f[i] < 0 || f[i] > 1) return Fail(fmt::format("{}[{}]", where, i), "expected a value in 0..1");
    }
    out = {f[0], f[1], f[2], f[3]};
    return {};
}

// Reads an enumeration through its name lookup, given as a function pointer from which E is
// deduced. The match is exact, so "easeout" is not "EaseOut". The lookup returns the enumerator by
// value, so nothing refers to the temporary string afterwards.
template <class E>
Status ReadName(const json& v, const std::string& where, std::optional<E> (*fromName)(std::string_view), E& out) {
    if (!v.is_string()) return Fail(where, "expected a name");
    const auto value = fromName(v.get<std::string>());
    if (!value) return Fail(where, fmt::format("unknown name \"{}\"", v.get<std::string>()));
    out = *value;
    return {};
}

// Reads the fields of an object through a table of field readers; unknown fields are errors.
template <class T>
using FieldReader = std::function<Status(const json&, const std::string&, T&)>;

// Walks the keys present in the input, not the table, which is why an absent field keeps the
// default already in `out`. The library's default object type is sorted by key, so readers run in
// key order rather than in the order of the text; no reader may count on another field having been
// read before it.
template <class T>
Status ReadObject(const json& v, const std::string& where,
                  const std::map<std::string, FieldReader<T>, std::less<>>& fields, T& out) {
    if (!v.is_object()) return Fail(where, "expected an object");
    for (const auto& [key, value] : v.items()) {
        const auto field = fields.find(key);
        // The root is read with an empty `where`, so its keys stand alone, without a leading dot.
        const std::string at = where.empty() ? key : fmt::format("{}.{}", where, key);
        if (field == fields.end()) return Fail(at, "unknown field");
        VELMORA_TRY_VOID(field->second(value, at, out));
    }
    return {};
}

std::optional<VisualShape> ShapeFromName(std::string_view name) {
    if (name == "None") return VisualShape::None;
    if (name == "Cube") return VisualShape::Cube;
    if (name == "Sphere") return VisualShape::Sphere;
    if (name == "Cone") return VisualShape::Cone;
    return std::nullopt;
}

// Reads one template and, recursively, its children. ReadObject handles the template's own fields
// first, which also proves that `v` is an object before its children are looked up. Each child
// gets its index in the error path, as in "spawnTemplate.children[1].shape".
Status ReadTemplate(const json& v, const std::string& where, VisualTemplate& out, int depth) {
    using T = VisualTemplate;
    using W = const std::string&;
    // The table is shared by all depths and its readers take no depth argument. "children" is
    // therefore listed with a reader that accepts anything: without the entry ReadObject would
    // refuse the key as unknown, and the real reading follows after the table has run.
    static const std::map<std::string, FieldReader<T>, std::less<>> fields{
        {"name", [](const json& j, W w, T& t) { return ReadText(j, w, t.name); }},
        {"shape", [](const json& j, W w, T& t) { return ReadName(j, w, &ShapeFromName, t.shape); }},
        {"color", [](const json& j, W w, T& t) { return ReadColor(j, w, t.color); }},
        {"emissive", [](const json& j, W w, T& t) { return ReadColor(j, w, t.emissive); }},
        {"unlit", [](const json& j, W w, T& t) { return ReadBool(j, w, t.unlit); }},
        {"position", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.position); }},
        {"rotation", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.rotation); }},
        {"scale", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.scale); }},
        {"velocity", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.velocity); }},
        {"spin", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.spin); }},
        {"grow", [](const json& j, W w, T& t) { return ReadVec3(j, w, t.grow); }},
        {"lifetime", [](const json& j, W w, T& t) { return ReadSeconds(j, w, t.lifetime); }},
        {"realTime", [](const json& j, W w, T& t) { return ReadBool(j, w, t.realTime); }},
        // Read below, with the nesting depth.
        {"children", [](const json&, W, T&) { return Status{}; }},
    };
    constexpr int kMaxDepth = 8;
    // Bounds the recursion. The outermost template has depth 0, so eight levels of children below
    // it are accepted and a template at depth 9 fails before its fields are read.
    if (depth > kMaxDepth) return Fail(where, "templates nest too deep");
    VELMORA_TRY_VOID(ReadObject(v, where, fields, out));
    if (const auto children = v.find("children"); children != v.end()) {
        const std::string at = where + ".children";
        if (!children->is_array()) return Fail(at, "expected a list");
        for (size_t i = 0; i < children->size(); ++i) {
            // A fresh child starts from the defaults, taking nothing from its parent or siblings,
            // and joins the list only after its own subtree has been read without error.
            VisualTemplate child;
            VELMORA_TRY_VOID(ReadTemplate((*children)[i], fmt::format("{}[{}]", at, i), child, depth + 1));
            out.children.push_back(std::move(child));
        }
    }
    return {};
}

Status ReadSound(const json& v, const std::string& where, SoundData& out) {
    using S = SoundData;
    static const std::map<std::string, FieldReader<S>, std::less<>> fields{
        {"clip", [](const json& j, const std::string& w, S& s) { return ReadText(j, w, s.clip); }},
        {"isLoop", [](const json& j, const std::string& w, S& s) { return ReadBool(j, w, s.isLoop); }},
        {"localVolume", [](const json& j, const std::string& w, S& s) { return ReadFloat(j, w, s.localVolume); }},
        {"localPitch", [](const json& j, const std::string& w, S& s) { return ReadFloat(j, w, s.localPitch); }},
    };
    VELMORA_TRY_VOID(ReadObject(v, where, fields, out));
    // A missing clip and an empty text end up here alike, since both leave the string empty; the
    // other fields may be omitted.
    if (out.clip.empty()) return Fail(where + ".clip", "a sound needs its clip");
    return {};
}

using Action = CameraWork;

// One reader per field of an action, declared once.
const std::map<std::string, FieldReader<Action>, std::less<>>& ActionFields() {
    using W = const std::string&;
    // Built on the first call and shared by later ones, so reading a long list does not rebuild
    // the map for each action. A new field of an action needs an entry here, or sequences that use
    // it are refused.
    static const std::map<std::string, FieldReader<Action>, std::less<>> fields{
        {"isActive", [](const json& j, W w, Action& a) { return ReadBool(j, w, a.isActive); }},
        {"actionType", [](const json& j, W w, Action& a) { return ReadName(j, w, &ActionTypeFromName, a.actionType); }},
        {"delayBeforeStart", [](const json& j, W w, Action& a) { return ReadSeconds(j, w, a.delayBeforeStart); }},
        {"easeType", [](const json& j, W w, Action& a) { return ReadName(j, w, &EaseTypeFromName, a.easeType); }},
        {"isRealTime", [](const json& j, W w, Action& a) { return ReadBool(j, w, a.isRealTime); }},
        {"isImmediate", [](const json& j, W w, Action& a) { return ReadBool(j, w, a.isImmediate); }},
        {"cameraFromPos", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.cameraFromPos); }},
        {"cameraToPos", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.cameraToPos); }},
        {"cameraMoveType",
         [](const json& j, W w, Action& a) { return ReadName(j, w, &MoveTypeFromName, a.cameraMoveType); }},
        {"isClockwise", [](const json& j, W w, Action& a) { return ReadBool(j, w, a.isClockwise); }},
        {"duration", [](const json& j, W w, Action& a) { return ReadSeconds(j, w, a.duration); }},
        {"cameraPos", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.cameraPos); }},
        {"cameraAimPos", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.cameraAimPos); }},
        {"fieldOfView", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.fieldOfView); }},
        {"cameraZAngle", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.cameraZAngle); }},
        {"cameraShakeStrength", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.cameraShakeStrength); }},
        {"cameraShakeCountInterval",
         [](const json& j, W w, Action& a) { return ReadInt(j, w, a.cameraShakeCountInterval); }},
        {"timeScale", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.timeScale); }},
        {"filterToColor", [](const json& j, W w, Action& a) { return ReadColor(j, w, a.filterToColor); }},
        {"animationCallType",
         [](const json& j, W w, Action& a) { return ReadName(j, w, &AnimationCallTypeFromName, a.animationCallType); }},
        {"animationName", [](const json& j, W w, Action& a) { return ReadText(j, w, a.animationName); }},
        {"animationSpeed", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.animationSpeed); }},
        {"voiceType", [](const json& j, W w, Action& a) { return ReadName(j, w, &VoiceTypeFromName, a.voiceType); }},
        {"soundData",
         [](const json& j, W w, Action& a) -> Status {
             // Filled on the side and attached only when it is valid, so a null `soundData` means
             // that the field was absent, which is what CheckAction tests. Writing null in the
             // JSON does not count as absent: ReadObject refuses it as not an object.
             auto sound = std::make_shared<SoundData>();
             VELMORA_TRY_VOID(ReadSound(j, w, *sound));
             a.soundData = std::move(sound);
             return {};
         }},
        {"spawnTemplate",
         [](const json& j, W w, Action& a) -> Status {
             auto spawn = std::make_shared<VisualTemplate>();
             VELMORA_TRY_VOID(ReadTemplate(j, w, *spawn, 0));
             // Nesting is counted afresh for each action, starting at 0.
             a.spawnTemplate = std::move(spawn);
             return {};
         }},
        {"instantiatePos", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.instantiatePos); }},
        {"instantiateAngle", [](const json& j, W w, Action& a) { return ReadVec3(j, w, a.instantiateAngle); }},
        {"actionValue", [](const json& j, W w, Action& a) { return ReadFloat(j, w, a.actionValue); }},
        {"textureName", [](const json& j, W w, Action& a) { return ReadText(j, w, a.textureName); }},
        {"nullName", [](const json& j, W w, Action& a) { return ReadText(j, w, a.nullName); }},
        {"cameraPosName", [](const json& j, W w, Action& a) { return ReadText(j, w, a.cameraPosName); }},
        {"cameraAimName", [](const json& j, W w, Action& a) { return ReadText(j, w, a.cameraAimName); }},
    };
    return fields;
}

// What an action cannot do without: checked after its fields are read.
Status CheckAction(const Action& a, const std::string& where) {
    using T = CameraWorkActionType;
    // The requirements depend on the type, so they can be judged only when all fields are in. A
    // field that the type does not need is not an error, and types that fall to the default have
    // no requirement here. Inactive actions are checked too, because `isActive` is not consulted.
    switch (a.actionType) {
        case T::Sound:
            if (!a.soundData) return Fail(where, "a Sound action needs its soundData");
            break;
        case T::Instantiate:
        case T::AnimationObject:
        case T::InstantiateOnAnimation:
            // Three types share this test, so the message takes the name from the action, for
            // example "AnimationObject needs its spawnTemplate".
            if (!a.spawnTemplate) return Fail(where, fmt::format("{} needs its spawnTemplate", ToName(a.actionType)));
            if (a.actionType == T::InstantiateOnAnimation && a.nullName.empty()) {
                return Fail(where, "InstantiateOnAnimation needs its nullName");
            }
            break;
        case T::Animation:
            if (a.animationName.empty()) return Fail(where, "an Animation action needs its animationName");
            break;
        case T::ChangeCharaFace:
            if (a.textureName.empty()) return Fail(where, "ChangeCharaFace needs its textureName");
            break;
        case T::CameraShake:
            // ReadInt lets zero and negative numbers through; the lower bound applies only to
            // shakes, so it is checked here.
            if (a.cameraShakeCountInterval < 1) return Fail(where, "cameraShakeCountInterval must be 1 or more");
            break;
        case T::CameraFov:
            // Both ends are excluded: at 0 degrees a perspective view has no width, and at 180 the
            // tangent of the half angle is unbounded.
            if (a.fieldOfView <= 0 || a.fieldOfView >= 180) return Fail(where, "fieldOfView must lie in (0, 180)");
            break;
        case T::TimeScale:
            // Zero is allowed. The delays and the length of a run count real seconds, so the
            // sequence still advances while scaled time stands still.
            if (a.timeScale < 0) return Fail(where, "timeScale must be 0 or more");
            break;
        case T::SwitchAnimationCamera:
            // One name is enough; only an action that names neither node is refused.
            if (a.cameraPosName.empty() && a.cameraAimName.empty()) {
                return Fail(where, "SwitchAnimationCamera needs cameraPosName or cameraAimName");
            }
            break;
        default:
            break;
    }
    return {};
}

}  // namespace

Result<CameraWorkObject> CameraWorkReader::Parse(std::string_view text) {
    // The null argument means no parser callback, and false turns exceptions off: malformed or
    // empty text gives a discarded value, tested next, instead of a throw.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) return Err{std::string("not a JSON text")};
    CameraWorkObject object;
    using O = CameraWorkObject;
    using W = const std::string&;
    static const std::map<std::string, FieldReader<O>, std::less<>> fields{
        {"cameraWorkLength", [](const json& j, W w, O& o) { return ReadSeconds(j, w, o.cameraWorkLength); }},
        {"useFrame", [](const json& j, W w, O& o) { return ReadBool(j, w, o.useFrame); }},
        {"cameraWorkList",
         [](const json& j, W w, O& o) -> Status {
             if (!j.is_array()) return Fail(w, "expected a list");
             for (size_t i = 0; i < j.size(); ++i) {
                 const std::string at = fmt::format("{}[{}]", w, i);
                 // Declared inside the loop so that each action starts from the defaults; values
                 // set by one action never carry over to the next.
                 Action action;
                 VELMORA_TRY_VOID(ReadObject(j[i], at, ActionFields(), action));
                 VELMORA_TRY_VOID(CheckAction(action, at));
                 // Appending keeps the order of the list, which matters because actions due in the
                 // same frame fire in list order.
                 o.cameraWorkList.push_back(std::move(action));
             }
             return {};
         }},
    };
    // An empty object passes: the result then has the default length of 10 seconds and no actions.
    VELMORA_TRY_VOID(ReadObject(root, "", fields, object));
    return object;
}

}  // namespace CameraWork
