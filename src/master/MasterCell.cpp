/*
 * Converts single table cells between text and typed values, with the overload chosen by the type
 * of the value. Each Parse works on a local or decides first, and writes its result only on
 * success, so after an error the caller's value is unchanged. The list overload hands its parts to
 * the int overload and so inherits its strictness.
 */
#include "master/MasterCell.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/FloatChars.h"

namespace Velmora::Master {

Result<void> MasterCell::Parse(std::string_view text, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+' or spaces, which is the strictness we want.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Tested before the general check, which would also catch this case but with the less exact
    // message.
    if (ec == std::errc::result_out_of_range) {
        return Err{fmt::format("'{}' is outside the int range", text)};
    }
    // Comparing ptr with end rejects trailing text: "1.5" parses as 1 and stops at the '.', so it
    // is an error.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return Err{fmt::format("'{}' is not an int", text)};
    }
    out = value;
    return {};
}

Result<void> MasterCell::Parse(std::string_view text, float& out) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = Velmora::FloatFromChars(text.data(), end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        return Err{fmt::format("'{}' is outside the float range", text)};
    }
    // "inf" and "nan" are valid from_chars input, so isfinite is what keeps them out.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return Err{fmt::format("'{}' is not a float", text)};
    }
    out = value;
    return {};
}

Result<void> MasterCell::Parse(std::string_view text, bool& out) {
    if (text == "true") {
        out = true;
    } else if (text == "false") {
        out = false;
    } else {
        return Err{fmt::format("'{}' is not a bool (true or false)", text)};
    }
    return {};
}

// Cannot fail; an empty cell is an empty string.
Result<void> MasterCell::Parse(std::string_view text, std::string& out) {
    out.assign(text);
    return {};
}

Result<void> MasterCell::Parse(std::string_view text, IntList& out) {
    IntList values;
    if (!text.empty()) {
        std::size_t start = 0;
        while (true) {
            // "3;5" gives "3", then "5" with no semicolon left, which ends the loop. "3;" leaves
            // an empty last part, which the int overload refuses.
            const std::size_t semicolon = text.find(';', start);
            const std::string_view part =
                text.substr(start, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - start);
            int value = 0;
            if (!Parse(part, value)) {
                return Err{fmt::format("'{}' is not an int[] (ints separated by ';')", text)};
            }
            values.push_back(value);
            if (semicolon == std::string_view::npos) break;
            start = semicolon + 1;
        }
    }
    out = std::move(values);
    return {};
}

std::string MasterCell::Format(int value) { return fmt::format("{}", value); }

// {fmt} writes the shortest text that reads back to the same float.
std::string MasterCell::Format(float value) { return fmt::format("{}", value); }

std::string MasterCell::Format(bool value) { return value ? "true" : "false"; }

std::string MasterCell::Format(const std::string& value) { return value; }

// An empty list becomes an empty cell, matching Parse.
std::string MasterCell::Format(const IntList& value) { return fmt::format("{}", fmt::join(value, ";")); }

}  // namespace Velmora::Master
