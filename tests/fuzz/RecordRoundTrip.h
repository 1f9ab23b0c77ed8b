#pragma once
// The property every record reader of a content bundle keeps, whatever the bytes: it ends in a record or
// in a reason, and a record that reads writes itself out as a record that reads the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Velmora::Fuzz {

template <class Read>
int RecordRoundTrip(const uint8_t* data, size_t size, Read read) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = read(text);
    if (!record) {
        if (record.error().empty()) {
            std::fprintf(stderr, "a record refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const std::string written = record->ToJson();
    const auto again = read(written);
    if (!again || again->ToJson() != written) {
        std::fprintf(stderr, "a record that reads does not read the same after writing it\n");
        std::abort();
    }
    return 0;
}

}  // namespace Velmora::Fuzz
