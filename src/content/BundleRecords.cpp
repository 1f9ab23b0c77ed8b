/*
 * Reads the JSON records of characters, their images, supports, enemies and fields into structs,
 * and writes them back. Each Parse calls a reader that opens the text with ObjectOf and takes its
 * values through a Fields object, which checks type and range. The first bad field ends the
 * reading, and In puts the kind of record in front of the message. File names are checked for
 * their form only; finding the files is left to the caller. Readers and ToJson share their keys,
 * so a key has to change on both sides, and keys no reader asks for are ignored.
 */
#include "content/BundleRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "presentation/art/FieldScenery.h"

namespace Loam::AssetBundle {

using nlohmann::json;
using Velmora::Color;
using Velmora::Err;
using Velmora::Result;
using Velmora::Vec2;

namespace {

// Offsets and scales beyond this many interface units are no layout, only a broken record.
constexpr float kLargestOffset = 10000;
// The position in this list is the HairStyle value: ReadLook casts the index to the enum and
// LookJson indexes with the enum. The order must stay that of the enum.
constexpr const char* kHairStyles[] = {"Bob", "Long", "TwinTails", "Ponytail", "Short", "Buns"};

// Reads the fields of one record object, each checked; a missing field takes its default where it has one.
class Fields {
public:
    explicit Fields(const json& object) : object_(object) {}

    // Both bounds are allowed values. The fallback stands in for a missing key only and is
    // returned without a range check; a value of the wrong type is an error even when there is a
    // fallback.
    Result<double> Number(const char* key, double low, double high, std::optional<double> fallback = {}) const {
        const json* value = Find(key);
        if (value == nullptr) return Missing<double>(key, fallback);
        if (!value->is_number()) return Err{fmt::format("{} is not a number", key)};
        const double number = value->get<double>();
        // NaN would pass both comparisons, since comparing with it is always false, so isfinite is
        // tested as well.
        if (!std::isfinite(number) || number < low || number > high) {
            return Err{fmt::format("{} is {}, outside {}–{}", key, number, low, high)};
        }
        return number;
    }
    // Has no fallback, so integer fields are required. A number written as 1.0 or 1e3 counts as a
    // float in nlohmann and is refused.
    Result<int> Integer(const char* key, int low, int high) const {
        const json* value = Find(key);
        if (value == nullptr) return Err{fmt::format("{} is missing", key)};
        if (!value->is_number_integer()) return Err{fmt::format("{} is not a whole number", key)};
        // Read wide, so that a huge number is refused rather than wrapped.
        const bool negative = value->is_number_integer() && !value->is_number_unsigned() && value->get<int64_t>() < 0;
        // Non-negative numbers are parsed as unsigned and can reach 2^64 - 1, which would turn
        // negative as an int64_t. Cutting them at 2^62 keeps them positive and far above any int,
        // so 18446744073709551615 is refused as too large instead of being read as -1.
        const int64_t number =
            negative ? value->get<int64_t>()
                     : static_cast<int64_t>(std::min<uint64_t>(value->get<uint64_t>(), uint64_t{1} << 62));
        if (number < low || number > high) {
            // Prints the value from the JSON, not `number`, which may have been cut to 2^62.
            return Err{fmt::format("{} is {}, outside {}–{}", key, value->dump(), low, high)};
        }
        // Cannot overflow: the number lies between two ints.
        return static_cast<int>(number);
    }
    // Takes true and false only; 0 and 1 are refused.
    Result<bool> Flag(const char* key, std::optional<bool> fallback = {}) const {
        const json* value = Find(key);
        if (value == nullptr) return Missing<bool>(key, fallback);
        if (!value->is_boolean()) return Err{fmt::format("{} is not true or false", key)};
        return value->get<bool>();
    }
    // Red, green, blue and alpha, each from 0 to 1. All four are needed, and a colour counted to
    // 255 is refused: [255, 0, 0, 1] fails on its first part.
    Result<Color> Colour(const char* key, std::optional<Color> fallback = {}) const {
        const json* value = Find(key);
        if (value == nullptr) return Missing<Color>(key, fallback);
        VELMORA_TRY(const auto parts, Numbers(*value, key, 4, 0, 1));
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    Result<Vec2> Vector(const char* key, std::optional<Vec2> fallback = {}) const {
        const json* value = Find(key);
        if (value == nullptr) return Missing<Vec2>(key, fallback);
        VELMORA_TRY(const auto parts, Numbers(*value, key, 2, -kLargestOffset, kLargestOffset));
        return Vec2{parts[0], parts[1]};
    }
    Result<std::string> File(const char* key) const { return FileIn(Find(key), key); }
    // Null when the key is absent. A key holding a JSON null is found, so it fails the caller's
    // type check and takes no fallback. The pointer leads into the object and lives no longer than
    // it.
    const json* Find(const char* key) const {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Takes the value rather than looking it up, so ReadCharaInfo can also use it for the entries
    // inside faceTextureList. A null pointer means the value is missing.
    static Result<std::string> FileIn(const json* value, const std::string& key) {
        if (value == nullptr) return Err{fmt::format("{} is missing", key)};
        if (!value->is_string()) return Err{fmt::format("{} is not a file name", key)};
        std::string name = value->get<std::string>();
        if (!IsPlainFileName(name)) return Err{fmt::format("{} \"{}\" is not a plain file name", key, name)};
        return name;
    }

private:
    template <class T>
    static Result<T> Missing(const char* key, const std::optional<T>& fallback) {
        if (fallback) return *fallback;
        return Err{fmt::format("{} is missing", key)};
    }
    // The array must have exactly `count` entries; a shorter one is not filled up and a longer one
    // is not cut.
    static Result<std::vector<float>> Numbers(const json& value, const char* key, size_t count, float low, float high) {
        if (!value.is_array() || value.size() != count) return Err{fmt::format("{} is not {} numbers", key, count)};
        std::vector<float> parts;
        for (const json& part : value) {
            if (!part.is_number()) return Err{fmt::format("{} is not {} numbers", key, count)};
            const double number = part.get<double>();
            // Compared as a double, before narrowing. 1.00000001 is refused for a colour, though
            // as a float it would round to 1 and pass.
            if (!std::isfinite(number) || number < low || number > high) {
                return Err{fmt::format("{} has {}, outside {}–{}", key, number, low, high)};
            }
            parts.push_back(static_cast<float>(number));
        }
        return parts;
    }

    // A reference, not a copy, so the JSON object must outlive this reader. That is why the Read
    // functions keep the parsed object in a local variable instead of passing a temporary.
    const json& object_;
};

// Parses with exceptions off, so bad text becomes an error like any other. Valid JSON that is no
// object, such as a list or a bare number, is refused too.
Result<json> ObjectOf(std::string_view text) {
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return Err{std::string("not a JSON object")};
    return object;
}

// A field's problem, named with the record it is in.
template <class T>
Result<T> In(const char* record, Result<T> read) {
    // {"enemyId": 0} read as an enemy gives "enemy: enemyId is 0, outside 1–1000000".
    if (!read) return Err{fmt::format("{}: {}", record, read.error())};
    return read;
}

// The order of the parts must be the one Fields::Colour reads.
json ColourJson(Color c) { return json::array({c.r, c.g, c.b, c.a}); }
json VectorJson(Vec2 v) { return json::array({v.x, v.y}); }

// No field of the look has a fallback, so leaving out any of them refuses the character.
Result<Velmora::Art::CharaLook> ReadLook(const json* value) {
    if (value == nullptr || !value->is_object()) return Err{std::string("look is missing")};
    const Fields fields(*value);
    Velmora::Art::CharaLook look;
    VELMORA_TRY(look.skin, fields.Colour("skin"));
    VELMORA_TRY(look.hair, fields.Colour("hair"));
    VELMORA_TRY(look.eyes, fields.Colour("eyes"));
    VELMORA_TRY(look.outfit, fields.Colour("outfit"));
    VELMORA_TRY(look.accent, fields.Colour("accent"));
    VELMORA_TRY(look.legs, fields.Colour("legs"));
    const json* style = fields.Find("hairStyle");
    if (style == nullptr || !style->is_string()) return Err{std::string("hairStyle is missing")};
    bool known = false;
    // The comparison is exact, so "bob" is not "Bob". "Ponytail" matches at 3 and becomes the
    // HairStyle with value 3.
    for (size_t i = 0; i < std::size(kHairStyles); ++i) {
        if (style->get<std::string>() == kHairStyles[i]) {
            look.hairStyle = static_cast<Velmora::Art::HairStyle>(i);
            known = true;
        }
    }
    if (!known) return Err{fmt::format("hairStyle \"{}\" is none of the styles", style->get<std::string>())};
    VELMORA_TRY(look.species, fields.Integer("species", 1, 6));
    VELMORA_TRY(look.attackEffect, fields.Integer("attackEffect", 0, 12));
    return look;
}

// look.hairStyle must have an entry in kHairStyles, because it is used as an index there without a
// check.
json LookJson(const Velmora::Art::CharaLook& look) {
    return {{"skin", ColourJson(look.skin)},
            {"hair", ColourJson(look.hair)},
            {"eyes", ColourJson(look.eyes)},
            {"outfit", ColourJson(look.outfit)},
            {"accent", ColourJson(look.accent)},
            {"legs", ColourJson(look.legs)},
            {"hairStyle", kHairStyles[static_cast<size_t>(look.hairStyle)]},
            {"species", look.species},
            {"attackEffect", look.attackEffect}};
}

// The illustration values the character and support records share.
template <class Values>
Result<void> ReadIllustration(const Fields& fields, Values& values) {
    // A fresh Values supplies the fallbacks, so the defaults are kept in one place, the struct
    // itself.
    const Values defaults;
    VELMORA_TRY(values.charaListOffsetVec, fields.Vector("charaListOffsetVec", defaults.charaListOffsetVec));
    VELMORA_TRY(values.gachaEffectOffsetVec, fields.Vector("gachaEffectOffsetVec", defaults.gachaEffectOffsetVec));
    VELMORA_TRY(values.charaInfoOffsetVec, fields.Vector("charaInfoOffsetVec", defaults.charaInfoOffsetVec));
    // The one value here without a fallback, so both kinds of record must carry it.
    VELMORA_TRY(values.charaIllustBgColor, fields.Colour("charaIllustBgColor"));
    VELMORA_TRY(values.charaIllustShadowOffsetVec,
                fields.Vector("charaIllustShadowOffsetVec", defaults.charaIllustShadowOffsetVec));
    VELMORA_TRY(values.charaIllustShadowColor,
                fields.Colour("charaIllustShadowColor", defaults.charaIllustShadowColor));
    return {};
}

// Writes every value ReadIllustration reads, even those equal to their default, so a written
// record keeps its meaning if the defaults change later.
template <class Values>
void WriteIllustration(json& out, const Values& values) {
    out["charaListOffsetVec"] = VectorJson(values.charaListOffsetVec);
    out["gachaEffectOffsetVec"] = VectorJson(values.gachaEffectOffsetVec);
    out["charaInfoOffsetVec"] = VectorJson(values.charaInfoOffsetVec);
    out["charaIllustBgColor"] = ColourJson(values.charaIllustBgColor);
    out["charaIllustShadowOffsetVec"] = VectorJson(values.charaIllustShadowOffsetVec);
    out["charaIllustShadowColor"] = ColourJson(values.charaIllustShadowColor);
}

Result<CharaImageRecord> ReadCharaImage(std::string_view text) {
    VELMORA_TRY(const json object, ObjectOf(text));
    const Fields fields(object);
    CharaImageRecord record;
    VELMORA_TRY(record.cutinSprite, fields.File("cutinSprite"));
    VELMORA_TRY(record.iconSprite, fields.File("iconSprite"));
    VELMORA_TRY(record.values.cutinBgColor, fields.Colour("cutinBgColor"));
    VELMORA_TRY(record.values.charaListScale, fields.Vector("charaListScale", Vec2{1, 1}));
    VELMORA_TRY_VOID(ReadIllustration(fields, record.values));
    return record;
}

Result<CharaInfoRecord> ReadCharaInfo(std::string_view text) {
    VELMORA_TRY(const json object, ObjectOf(text));
    const Fields fields(object);
    CharaInfoRecord record;
    VELMORA_TRY(record.charaId, fields.Integer("charaId", 1, 1000000));
    VELMORA_TRY(record.look, ReadLook(fields.Find("look")));
    VELMORA_TRY(record.normalFaceTexture, fields.File("normalFaceTexture"));
    VELMORA_TRY(record.attackFaceTexture, fields.File("attackFaceTexture"));
    // The list may be left out, but one bad entry refuses the whole record. Order and repeated
    // names are kept.
    if (const json* faces = fields.Find("faceTextureList")) {
        if (!faces->is_array()) return Err{std::string("faceTextureList is not a list")};
        for (const json& face : *faces) {
            if (!face.is_object()) return Err{std::string("faceTextureList holds something that is no face")};
            const auto name = face.find("Name");
            if (name == face.end() || !name->is_string())
                return Err{std::string("a face of faceTextureList has no Name")};
            const auto it = face.find("FaceTexture");
            VELMORA_TRY(std::string file, Fields::FileIn(it == face.end() ? nullptr : &*it, "FaceTexture"));
            record.faceTextureList.emplace_back(name->get<std::string>(), std::move(file));
        }
    }
    VELMORA_TRY(record.battleCharaImageInfo, fields.File("battleCharaImageInfo"));
    // Number yields a double already held to 0–10, or 0.5 when the key is missing, so narrowing it
    // to float cannot overflow.
    VELMORA_TRY(const double delay, fields.Number("normalAttackDelayBeforeShoot", 0, 10, 0.5));
    record.normalAttackDelayBeforeShoot = static_cast<float>(delay);
    VELMORA_TRY(record.skillCameraWork, fields.File("skillCameraWork"));
    VELMORA_TRY(record.specialSkillCameraWork, fields.File("specialSkillCameraWork"));
    return record;
}

Result<SupportInfoRecord> ReadSupportInfo(std::string_view text) {
    VELMORA_TRY(const json object, ObjectOf(text));
    const Fields fields(object);
    SupportInfoRecord record;
    VELMORA_TRY(record.charaSprite, fields.File("charaSprite"));
    VELMORA_TRY(record.iconSprite, fields.File("iconSprite"));
    VELMORA_TRY(record.values.selectSupportCharaListOffsetVec,
                fields.Vector("selectSupportCharaListOffsetVec", Vec2{0, 0}));
    VELMORA_TRY(record.values.bgColor, fields.Colour("bgColor"));
    // The same block of keys as in the character images, at the top level of the record and not in
    // an object of its own.
    VELMORA_TRY_VOID(ReadIllustration(fields, record.values));
    return record;
}

// The shape's values lie flat beside the id, and only "flying" may be left out.
Result<EnemyRecord> ReadEnemy(std::string_view text) {
    VELMORA_TRY(const json object, ObjectOf(text));
    const Fields fields(object);
    EnemyRecord record;
    VELMORA_TRY(record.enemyId, fields.Integer("enemyId", 1, 1000000));
    VELMORA_TRY(record.shape.species, fields.Integer("species", 1, 6));
    VELMORA_TRY(record.shape.element, fields.Integer("element", 0, 4));
    VELMORA_TRY(record.shape.flying, fields.Flag("flying", false));
    return record;
}

Result<FieldRecord> ReadField(std::string_view text) {
    VELMORA_TRY(const json object, ObjectOf(text));
    const Fields fields(object);
    FieldRecord record;
    VELMORA_TRY(record.fieldId, fields.Integer("fieldId", 1, 1000000));
    // The upper bound comes from the scenery code, so a new look there is accepted here without a
    // change.
    VELMORA_TRY(record.scenery, fields.Integer("scenery", 1, Velmora::Art::kSceneryLooks));
    return record;
}

}  // namespace

// A single name without folders: both kinds of slash are refused. Unlike IsPlainBundleName it
// allows capitals, spaces and other characters. A zero byte is refused because C file functions
// would stop reading the name there. The limit of 200 counts bytes, not letters.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Result<CharaImageRecord> CharaImageRecord::Parse(std::string_view text) {
    return In("character images", ReadCharaImage(text));
}
Result<CharaInfoRecord> CharaInfoRecord::Parse(std::string_view text) { return In("character", ReadCharaInfo(text)); }
Result<SupportInfoRecord> SupportInfoRecord::Parse(std::string_view text) {
    return In("support", ReadSupportInfo(text));
}
Result<EnemyRecord> EnemyRecord::Parse(std::string_view text) { return In("enemy", ReadEnemy(text)); }
Result<FieldRecord> FieldRecord::Parse(std::string_view text) { return In("field", ReadField(text)); }

// nlohmann sorts the keys of an object, so the same record gives the same text each time, whatever
// order they are listed in here. dump throws if a string is not valid UTF-8.
std::string CharaImageRecord::ToJson() const {
    json out{{"cutinSprite", cutinSprite},
             {"iconSprite", iconSprite},
             {"cutinBgColor", ColourJson(values.cutinBgColor)},
             {"charaListScale", VectorJson(values.charaListScale)}};
    WriteIllustration(out, values);
    return out.dump(2);
}

std::string CharaInfoRecord::ToJson() const {
    // Starts as an array so that a character without faces writes []. A default json would be
    // null, which ReadCharaInfo refuses.
    json faces = json::array();
    // The capitals in Name and FaceTexture matter, since ReadCharaInfo looks for exactly these
    // keys.
    for (const auto& [name, file] : faceTextureList) faces.push_back({{"Name", name}, {"FaceTexture", file}});
    const json out{{"charaId", charaId},
                   {"look", LookJson(look)},
                   {"normalFaceTexture", normalFaceTexture},
                   {"attackFaceTexture", attackFaceTexture},
                   {"faceTextureList", std::move(faces)},
                   {"battleCharaImageInfo", battleCharaImageInfo},
                   {"normalAttackDelayBeforeShoot", normalAttackDelayBeforeShoot},
                   {"skillCameraWork", skillCameraWork},
                   {"specialSkillCameraWork", specialSkillCameraWork}};
    return out.dump(2);
}

std::string SupportInfoRecord::ToJson() const {
    // Not const, unlike the records without illustration values, because WriteIllustration adds
    // its keys to it.
    json out{{"charaSprite", charaSprite},
             {"iconSprite", iconSprite},
             {"selectSupportCharaListOffsetVec", VectorJson(values.selectSupportCharaListOffsetVec)},
             {"bgColor", ColourJson(values.bgColor)}};
    WriteIllustration(out, values);
    return out.dump(2);
}

std::string EnemyRecord::ToJson() const {
    const json out{
        {"enemyId", enemyId}, {"species", shape.species}, {"element", shape.element}, {"flying", shape.flying}};
    return out.dump(2);
}

// Nothing is checked on writing, here or in the other ToJson methods. Parse takes the text back
// only while the values are in its ranges, here a fieldId from 1 to 1000000 and a scenery from 1
// to kSceneryLooks.
std::string FieldRecord::ToJson() const {
    const json out{{"fieldId", fieldId}, {"scenery", scenery}};
    return out.dump(2);
}

}  // namespace Loam::AssetBundle
