/*
 * Writes record fields as JSON text and reads them back with checks. Writer appends members in the
 * order of its Write calls, either as stored or, in the Readable form, with masked integers turned
 * into their real values. Reader looks each member up by name, leaves the field alone when it is
 * absent, and assigns it only after type and range have passed. Both work on the stored form of a
 * field, so a range check has to unmask the number first.
 */
#include "core/RecordFields.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace CommonLibrary::Fields {
namespace {

// The longest int64_t takes 20 characters with its sign, so the buffer suffices. to_chars writes
// no terminating zero, hence the append up to result.ptr.
template <class Int>
void AppendInteger(std::string& out, Int value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

// `expected` brings its own article, as in "a boolean", to complete the sentence.
Velmora::Err<std::string> Wrong(std::string_view name, std::string_view expected) {
    return Velmora::Err{fmt::format("member \"{}\" is not {}", name, expected)};
}

// An absent member is a success that leaves `field` as it was. A number that does not fit Int is
// an error and is not cut down.
template <class Int>
Velmora::Result<void> ReadInteger(const nlohmann::json& object, std::string_view name, Int& field,
                                  std::string_view expected) {
    const auto it = object.find(name);
    if (it == object.end()) return {};
    // Has to be tested before is_number_integer, which is true for unsigned numbers too. Read as
    // int64_t, a value above that type's maximum would turn negative and could pass the check
    // below.
    if (it->is_number_unsigned()) {
        const auto value = it->template get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return Wrong(name, expected);
        field = static_cast<Int>(value);
        return {};
    }
    if (it->is_number_integer()) {
        const auto value = it->template get<int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
            return Wrong(name, expected);
        }
        field = static_cast<Int>(value);
        return {};
    }
    // Reached also by numbers with a fraction or exponent: 1.0 is a float to the library and is
    // refused.
    return Wrong(name, expected);
}

// Gives the real value behind a stored number, for comparison with a range.
int64_t Unmasked(int32_t stored, Masking masking) {
    switch (masking) {
        case Masking::Masked:
            return Mask(stored);
        case Masking::Late:
            return ReadLate(stored);
        case Masking::Plain:
            break;
    }
    return stored;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Opens the object; End has to be called after the last Write to close it.
Writer::Writer(std::string& out, JsonForm form) : out_(out), form_(form) { out_ += '{'; }

// Puts a comma before every member but the first. The name is not escaped, so it must hold no
// quotes, backslashes or control characters.
void Writer::Key(std::string_view name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
}

// Masking has no effect on a bool, float, string or list; both forms write those alike.
void Writer::Write(std::string_view name, bool value, Masking) {
    Key(name);
    out_ += value ? "true" : "false";
}

void Writer::Write(std::string_view name, int32_t value, Masking masking) {
    Key(name);
    // At most one of these two lines applies. In the other form the stored number goes out
    // unchanged, as Reader expects it.
    if (form_ == JsonForm::Readable && masking == Masking::Masked) value = Mask(value);
    if (form_ == JsonForm::Readable && masking == Masking::Late) value = ReadLate(value);
    AppendInteger(out_, value);
}

void Writer::Write(std::string_view name, int64_t value, Masking masking) {
    Key(name);
    // A time has no separate Late path: any masking but Plain goes through Mask, and Reader does
    // the same.
    const int64_t ticks = masking != Masking::Plain && form_ == JsonForm::Readable ? Mask(value) : value;
    AppendInteger(out_, ticks);
    // The readable form adds a second member with the date as text: "start" is followed by
    // "startText".
    if (form_ == JsonForm::Readable) {
        out_ += ",\"";
        out_ += name;
        out_ += "Text\":";
        // Ticks outside the DateTime range get an empty text, and no DateTime is built from them.
        const bool isDate = ticks >= 0 && ticks <= Velmora::DateTime::MaxValue().Ticks();
        AppendJsonString(out_, isDate ? Velmora::DateTime(ticks).ToString() : "");
    }
}

void Writer::Write(std::string_view name, float value, Masking) {
    Key(name);
    // JSON has no NaN or infinity; a volume can only be finite anyway.
    if (!std::isfinite(value)) value = 0;
    // Minus zero is zero: written as "-0" it would read back as the integer 0, a different text.
    if (value == 0) value = 0;
    // The shortest text that reads back to the same float.
    fmt::format_to(std::back_inserter(out_), "{}", value);
}

void Writer::Write(std::string_view name, const std::string& value, Masking) {
    Key(name);
    AppendJsonString(out_, value);
}

void Writer::Write(std::string_view name, const std::vector<int>& value, Masking) {
    Key(name);
    out_ += '[';
    for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out_ += ',';
        AppendInteger(out_, value[i]);
    }
    out_ += ']';
}

void Writer::End() { out_ += '}'; }

// The first range with the name wins; null means the field has no limits.
const Range* Reader::RangeOf(std::string_view name) const {
    for (const Range& range : ranges_) {
        if (range.field == name) return &range;
    }
    return nullptr;
}

// Both ends belong to the range: with 1..10, the values 1 and 10 pass and 11 fails. `value` must
// already be unmasked.
Velmora::Result<void> Reader::CheckRange(std::string_view name, int64_t value) const {
    const Range* range = RangeOf(name);
    if (range != nullptr && (value < range->min || value > range->max)) {
        return Velmora::Err{fmt::format("member \"{}\" holds {}, outside {}..{}", name, value, range->min, range->max)};
    }
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, bool& field, Masking) const {
    const auto it = object_.find(name);
    if (it == object_.end()) return {};
    // Numbers are not taken for booleans, so 0 and 1 are refused.
    if (!it->is_boolean()) return Wrong(name, "a boolean");
    field = it->get<bool>();
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, int32_t& field, Masking masking) const {
    // Starts from the current value, so that an absent member leaves it unchanged.
    int32_t stored = field;
    VELMORA_TRY_VOID(ReadInteger(object_, name, stored, "a 32-bit integer"));
    // A member may always hold what its absence reads as: the game writes that value back, and an
    // older save that lacked the member must read again after its first save.
    if (object_.contains(name) && stored != field) VELMORA_TRY_VOID(CheckRange(name, Unmasked(stored, masking)));
    // The field gets the number as stored; the unmasked one served only for the check. With a
    // range of 1..10 on a plain field now at 0, a saved 0 is accepted and 11 is refused.
    field = stored;
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, int64_t& field, Masking masking) const {
    // Every 64-bit field is a time.
    int64_t stored = field;
    VELMORA_TRY_VOID(ReadInteger(object_, name, stored, "a 64-bit integer"));
    // An absent member returns here, so the field's present value is not checked as a time.
    if (!object_.contains(name)) return {};
    const int64_t ticks = masking == Masking::Plain ? stored : Mask(stored);
    if (ticks < 0 || ticks > Velmora::DateTime::MaxValue().Ticks()) {
        return Velmora::Err{fmt::format("member \"{}\" holds {}, not a time of years 1..9999", name, ticks)};
    }
    field = stored;
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, float& field, Masking) const {
    const auto it = object_.find(name);
    if (it == object_.end()) return {};
    // Whole numbers are accepted as well, so 1 reads as 1.0.
    if (!it->is_number()) return Wrong(name, "a number");
    const double value = it->get<double>();
    // Checked before the cast, which is undefined for a value beyond the float range such as 1e39.
    // Written as a negation, the test also refuses NaN.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return Wrong(name, "a 32-bit float");
    field = static_cast<float>(value);
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, std::string& field, Masking) const {
    const auto it = object_.find(name);
    if (it == object_.end()) return {};
    if (!it->is_string()) return Wrong(name, "a string");
    const auto& text = it->get_ref<const std::string&>();
    // For a string the range limits its length in bytes, not characters: "é" counts as two in
    // UTF-8.
    if (const Range* range = RangeOf(name);
        range != nullptr && (static_cast<int64_t>(text.size()) < range->min || static_cast<int64_t>(text.size()) > range->max)) {
        return Velmora::Err{fmt::format("member \"{}\" is {} bytes long, outside {}..{}", name, text.size(), range->min,
                                        range->max)};
    }
    field = text;
    return {};
}

Velmora::Result<void> Reader::Read(std::string_view name, std::vector<int>& field, Masking) const {
    const auto it = object_.find(name);
    if (it == object_.end()) return {};
    if (!it->is_array()) return Wrong(name, "an array of integers");
    // Filled apart from the field, so one bad element leaves the old list whole.
    std::vector<int> values;
    values.reserve(it->size());
    for (const auto& element : *it) {
        if (!element.is_number_integer()) return Wrong(name, "an array of integers");
        // Unsigned elements are compared as uint64_t, since a huge one read as int64_t could come
        // out negative and seem to fit.
        const bool fits = element.is_number_unsigned()
                              ? element.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                              : element.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                    element.get<int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) return Wrong(name, "an array of 32-bit integers");
        values.push_back(static_cast<int>(element.get<int64_t>()));
        VELMORA_TRY_VOID(CheckRange(name, values.back()));  // no IntList field has a range yet
    }
    // Replaces the old list; nothing is appended to it.
    field = std::move(values);
    return {};
}

// Turns the library's exceptions into an Err, so callers handle bad text like any other failed
// Result.
Velmora::Result<nlohmann::json> ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number beyond the double range is an out_of_range error of the library.
        return Velmora::Err{fmt::format("not valid JSON ({})", e.what())};
    }
}

}  // namespace CommonLibrary::Fields
