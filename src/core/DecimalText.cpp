#include "core/DecimalText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace CommonLibrary {

std::string OneDecimalText(double value) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    if (value == 0) return "0.0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Seven significant digits, and always the decimal to round from.
    const int decimals = std::max(2, 6 - exponent);
    const std::string digits = fmt::format("{:.{}f}", std::fabs(value), decimals);
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point + 2);
    if (digits[point + 2] >= '5') {
        // One more in the last kept place, carried to the left.
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[static_cast<size_t>(i)] == '.') continue;
            if (kept[static_cast<size_t>(i)] != '9') {
                ++kept[static_cast<size_t>(i)];
                break;
            }
            kept[static_cast<size_t>(i)] = '0';
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    return value < 0 ? "-" + kept : kept;
}

}  // namespace CommonLibrary
