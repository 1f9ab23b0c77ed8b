#pragma once
// The property every record reader of a content bundle keeps, whatever the bytes: it ends in a record or
// in a reason, and a record that reads writes itself out as a record that reads the same.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"

namespace Velmora::Fuzz {

template <class Read>
int RecordRoundTrip(const uint8_t* data, size_t size, Read read) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = read(text);
    if (!record) {
        if (record.error().empty()) Broken("a record refused without a reason");
        return 0;
    }
    const std::string written = record->ToJson();
    const auto again = read(written);
    if (!again || again->ToJson() != written) Broken("a record that reads does not read the same after writing it");
    return 0;
}

}  // namespace Velmora::Fuzz
