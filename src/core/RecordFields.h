#pragma once
// How a persisted record declares its stored fields once. Each record lists its fields as
//
//     #define VELMORA_ITEMOWNDATA_FIELDS(F)  F(Int, Masked, id, Id)  F(Int, Masked, quantity, Quantity)
//
// (kind, storage, field name, accessor name) in stored order, and from that one list come the members
// (VELMORA_RECORD_MEMBER), the accessors (VELMORA_RECORD_ACCESSORS) and the JSON form
// (VELMORA_RECORD_JSON_IMPL). Kinds: Bool, Int, Time, Float, Text, IntList. Storage: Plain, Masked,
// PlainOwnRead (the record writes the read accessor itself; only the write accessor is generated), or
// MaskedLate for a masked field added after the first release: a raw 0 (the member absent from an old
// save) reads as 0, and the record writes the read accessor with Fields::ReadLate. A Time field's accessor name is its
// stem: field lastLoginTime, stem LastLogin gives LastLoginTime() (ticks), LastLoginDateTime() and SetLastLoginTime().
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Define.h"
#include "platform/DateTime.h"
#include "platform/Result.h"

namespace CommonLibrary {

// Stored: the text of the save file (masked values as stored). Readable: every masked value unmasked and
// each time followed by "<name>Text" with its local date-time, for people and tools.
enum class JsonForm { Stored, Readable };

namespace Fields {

using Bool = bool;
using Int = int32_t;
using Time = int64_t;
using Float = float;
using Text = std::string;
using IntList = std::vector<int>;

struct Plain {};
struct Masked {};
struct PlainOwnRead {};
struct MaskedLate {};

enum class Masking { Plain, Masked, Late };
template <class S>
constexpr Masking kMasking = std::is_same_v<S, Masked>       ? Masking::Masked
                             : std::is_same_v<S, MaskedLate> ? Masking::Late
                                                             : Masking::Plain;
template <class S>
constexpr bool kIsMasked = kMasking<S> != Masking::Plain;

constexpr int32_t Mask(int32_t v) { return Define::GetXor(v); }
constexpr int64_t Mask(int64_t v) { return Define::GetXorL(v); }
// The unmasked value of a MaskedLate field.
constexpr int32_t ReadLate(int32_t stored) { return stored == 0 ? 0 : Mask(stored); }

// A masked field starts at the masked form of 0, so that a member absent from the stored text reads 0.
template <class T, class S>
T Initial() {
    if constexpr (kIsMasked<S>) {
        return Mask(T{});
    } else {
        return T{};
    }
}

template <class T>
using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// Appends one JSON object, member by member, with no white space.
class Writer {
public:
    Writer(std::string& out, JsonForm form);
    void Write(std::string_view name, bool value, Masking masking);
    void Write(std::string_view name, int32_t value, Masking masking);
    void Write(std::string_view name, int64_t value, Masking masking);  // a time
    void Write(std::string_view name, float value, Masking masking);
    void Write(std::string_view name, const std::string& value, Masking masking);
    void Write(std::string_view name, const std::vector<int>& value, Masking masking);
    void End();

private:
    void Key(std::string_view name);
    std::string& out_;
    JsonForm form_;
    bool first_ = true;
};

// The values a stored whole-number field may hold, unmasked: what the game's own rules can reach, with
// headroom. A save holding anything else was not written by the game and is not read. A record lists
// its ranges in its .cpp, before VELMORA_RECORD_JSON_IMPL, as
//
//     Fields::Ranges ReadableRanges(const ItemOwnData*) { static constexpr Fields::Range r[] = {...}; return r; }
//
// Fields without a range take any 32-bit value, and every field its default (what an absent member
// reads as); every time must be a date of years 1..9999. A Text field's range bounds its length in bytes.
struct Range {
    std::string_view field;
    int64_t min;
    int64_t max;
};
using Ranges = std::span<const Range>;
// Headroom shared by many fields: ids of master rows, levels and limit-break counts, counters and
// balances, remaining cool-down seconds.
constexpr int64_t kMaxId = 9'999'999;
constexpr int64_t kMaxLv = 9'999;
constexpr int64_t kMaxCount = 999'999'999;
constexpr int64_t kMaxCooltimeSeconds = 86'400;
// A counter one up, staying at kMaxCount: the game never writes a value it would not read back.
constexpr int CountUp(int count) { return count < kMaxCount ? count + 1 : static_cast<int>(kMaxCount); }
inline Ranges ReadableRanges(const void*) { return {}; }

// Reads members of one JSON object; an absent member leaves the field as it is.
class Reader {
public:
    explicit Reader(const nlohmann::json& object, Ranges ranges = {}) : object_(object), ranges_(ranges) {}
    Velmora::Result<void> Read(std::string_view name, bool& field, Masking masking = Masking::Plain) const;
    Velmora::Result<void> Read(std::string_view name, int32_t& field, Masking masking = Masking::Plain) const;
    Velmora::Result<void> Read(std::string_view name, int64_t& field, Masking masking = Masking::Plain) const;
    Velmora::Result<void> Read(std::string_view name, float& field, Masking masking = Masking::Plain) const;
    Velmora::Result<void> Read(std::string_view name, std::string& field, Masking masking = Masking::Plain) const;
    Velmora::Result<void> Read(std::string_view name, std::vector<int>& field, Masking masking = Masking::Plain) const;

private:
    // An error naming the field and the value when `value` (unmasked) lies outside the field's range.
    Velmora::Result<void> CheckRange(std::string_view name, int64_t value) const;
    const Range* RangeOf(std::string_view name) const;

    const nlohmann::json& object_;
    Ranges ranges_;
};

void AppendJsonString(std::string& out, std::string_view text);

// current + amount, then capped; computed wide so that a large amount cannot wrap past the cap.
constexpr int AddCapped(int current, int amount, int cap) {
    const int64_t sum = static_cast<int64_t>(current) + amount;
    if (sum > cap) return cap;
    return sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum);
}
// current - amount without a floor (callers check the balance), kept inside the int range.
constexpr int SubtractUnfloored(int current, int amount) {
    const int64_t difference = static_cast<int64_t>(current) - amount;
    if (difference > INT32_MAX) return INT32_MAX;
    return difference < INT32_MIN ? INT32_MIN : static_cast<int>(difference);
}

}  // namespace Fields
}  // namespace CommonLibrary

#define VELMORA_RECORD_MEMBER(kind, storage, field, Name) \
    ::CommonLibrary::Fields::kind field =                 \
        ::CommonLibrary::Fields::Initial<::CommonLibrary::Fields::kind, ::CommonLibrary::Fields::storage>();

#define VELMORA_RECORD_ACCESSORS(kind, storage, field, Name) VELMORA_ACCESSORS_##storage##_##kind(kind, field, Name)

#define VELMORA_ACCESSORS_PLAIN_(kind, field, Name)                                              \
    ::CommonLibrary::Fields::Param<::CommonLibrary::Fields::kind> Name() const { return field; } \
    void Set##Name(::CommonLibrary::Fields::Param<::CommonLibrary::Fields::kind> value) { field = value; }
#define VELMORA_ACCESSORS_Plain_Bool VELMORA_ACCESSORS_PLAIN_
#define VELMORA_ACCESSORS_Plain_Int VELMORA_ACCESSORS_PLAIN_
#define VELMORA_ACCESSORS_Plain_Float VELMORA_ACCESSORS_PLAIN_
#define VELMORA_ACCESSORS_Plain_Text VELMORA_ACCESSORS_PLAIN_
#define VELMORA_ACCESSORS_Plain_IntList VELMORA_ACCESSORS_PLAIN_
#define VELMORA_ACCESSORS_PlainOwnRead_Int(kind, field, Name) \
    void Set##Name(int value) { field = value; }

#define VELMORA_ACCESSORS_Masked_Int(kind, field, Name)                 \
    int Name() const { return ::CommonLibrary::Define::GetXor(field); } \
    void Set##Name(int value) { field = ::CommonLibrary::Define::GetXor(value); }
#define VELMORA_ACCESSORS_MaskedLate_Int(kind, field, Name) \
    void Set##Name(int value) { field = ::CommonLibrary::Define::GetXor(value); }
#define VELMORA_ACCESSORS_Masked_Time(kind, field, Name)                                     \
    int64_t Name##Time() const { return ::CommonLibrary::Define::GetXorL(field); }           \
    ::Velmora::DateTime Name##DateTime() const { return ::Velmora::DateTime(Name##Time()); } \
    void Set##Name##Time(int64_t ticks) { field = ::CommonLibrary::Define::GetXorL(ticks); }

// Declares the JSON form of a record class T.
#define VELMORA_RECORD_JSON_DECL(T)                                                                              \
    void AppendJson(std::string& out, ::CommonLibrary::JsonForm form = ::CommonLibrary::JsonForm::Stored) const; \
    std::string ToJson(::CommonLibrary::JsonForm form = ::CommonLibrary::JsonForm::Stored) const;                \
    /* Members absent from the object keep the values of a default-constructed record. */                        \
    static ::Velmora::Result<T> FromJsonObject(const nlohmann::json& object);                                    \
    static ::Velmora::Result<T> FromJson(std::string_view text);

#define VELMORA_RECORD_WRITE_(kind, storage, field, Name) \
    writer.Write(#field, field, ::CommonLibrary::Fields::kMasking<::CommonLibrary::Fields::storage>);
#define VELMORA_RECORD_READ_(kind, storage, field, Name) \
    VELMORA_TRY_VOID(reader.Read(#field, record.field, ::CommonLibrary::Fields::kMasking<::CommonLibrary::Fields::storage>));

// Defines the JSON form declared by VELMORA_RECORD_JSON_DECL; the .cpp includes <nlohmann/json.hpp>.
#define VELMORA_RECORD_JSON_IMPL(T, FIELDS)                                                 \
    void T::AppendJson(std::string& out, ::CommonLibrary::JsonForm form) const {            \
        ::CommonLibrary::Fields::Writer writer(out, form);                                  \
        FIELDS(VELMORA_RECORD_WRITE_)                                                       \
        writer.End();                                                                       \
    }                                                                                       \
    std::string T::ToJson(::CommonLibrary::JsonForm form) const {                           \
        std::string out;                                                                    \
        AppendJson(out, form);                                                              \
        return out;                                                                         \
    }                                                                                       \
    ::Velmora::Result<T> T::FromJsonObject(const nlohmann::json& object) {                  \
        if (!object.is_object()) return ::Velmora::Err{std::string("not a JSON object")};   \
        T record;                                                                           \
        using ::CommonLibrary::Fields::ReadableRanges;                                      \
        const ::CommonLibrary::Fields::Reader reader(object, ReadableRanges(&record));      \
        FIELDS(VELMORA_RECORD_READ_)                                                        \
        return record;                                                                      \
    }                                                                                       \
    ::Velmora::Result<T> T::FromJson(std::string_view text) {                               \
        VELMORA_TRY(const nlohmann::json object, ::CommonLibrary::Fields::ParseJson(text)); \
        return FromJsonObject(object);                                                      \
    }

namespace CommonLibrary::Fields {
// Parses JSON text; the error names the position of the fault.
Velmora::Result<nlohmann::json> ParseJson(std::string_view text);
}  // namespace CommonLibrary::Fields
