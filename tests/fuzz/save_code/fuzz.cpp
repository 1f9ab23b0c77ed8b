// Save codes as a player pastes them: whatever the text, reading it ends in a save or in a reason,
// and a save that came out of a code goes back into the same save.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "services/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto save = Velmora::SaveCode::Decode(text);
    if (!save) {
        if (save.error().empty()) {
            std::fprintf(stderr, "a code refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const auto again = Velmora::SaveCode::Decode(Velmora::SaveCode::Encode(*save));
    if (!again || *again != *save) {
        std::fprintf(stderr, "a save read from a code does not read again after writing it\n");
        std::abort();
    }
    return 0;
}
