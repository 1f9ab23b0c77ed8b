#pragma once
// std::from_chars for float and double, also where the standard library has none (clang 14's libc++,
// which the browser build uses): there fast_float reads them, with std::from_chars's rules (no leading
// '+' or spaces; a number beyond the type's range is result_out_of_range).
#include <charconv>
#include <cmath>
#include <system_error>

#if defined(_LIBCPP_VERSION)
#include <fast_float/fast_float.h>
#endif

namespace Velmora {

template <class Float>
std::from_chars_result FloatFromChars(const char* first, const char* last, Float& value,
                                      std::chars_format format = std::chars_format::general) {
#if defined(_LIBCPP_VERSION)
    if (first != last && *first == '+') return {first, std::errc::invalid_argument};
    fast_float::chars_format how = fast_float::chars_format::general;
    if (format == std::chars_format::fixed) how = fast_float::chars_format::fixed;
    if (format == std::chars_format::scientific) how = fast_float::chars_format::scientific;
    Float parsed{};
    const auto result = fast_float::from_chars(first, last, parsed, how);
    if (result.ec != std::errc()) return {result.ptr, result.ec};
    // fast_float reads an overflowing number as infinity; only the word itself may read so.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (std::isinf(parsed) && digits != last && (*digits != 'i' && *digits != 'I')) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = parsed;
    return {result.ptr, std::errc()};
#else
    return std::from_chars(first, last, value, format);
#endif
}

}  // namespace Velmora
