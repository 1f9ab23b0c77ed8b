// stats.json as the game finds it beside the save: whatever the file holds, reading it ends in the
// figures or in a reason, and figures that read write themselves back to the same figures.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/Statistics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto figures = CommonLibrary::Statistics::FromJson(text);
    if (!figures) {
        if (figures.error().empty()) {
            std::fprintf(stderr, "statistics refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const auto again = CommonLibrary::Statistics::FromJson(figures->ToJson());
    if (!again || !(*again == *figures)) {
        std::fprintf(stderr, "statistics that read do not read again after writing them\n");
        std::abort();
    }
    (void)figures->Rows();
    return 0;
}
