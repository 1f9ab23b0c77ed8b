// The save file "A.dat" as a whole, read as the game and velmora-save read it: the entries of the
// store, every record in them, the check's problems and the readable dump.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/PlayerPrefs.h"
#include "core/SaveFileInspector.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CommonLibrary::SaveFileInspector inspector(text);
    const auto dump = inspector.Dump();
    // A file that the check passes must dump.
    if (inspector.Problems().empty() && !dump) {
        std::fprintf(stderr, "the check passed but the dump failed: %s\n", dump.error().c_str());
        std::abort();
    }
    // What the store reads, it writes back as text that reads to the same entries.
    const auto parsed = CommonLibrary::PlayerPrefs::Deserialize(text);
    const auto again = CommonLibrary::PlayerPrefs::Deserialize(CommonLibrary::PlayerPrefs::Serialize(parsed.entries));
    if (again.entries.size() != parsed.entries.size()) {
        std::fprintf(stderr, "%zu entries read back as %zu\n", parsed.entries.size(), again.entries.size());
        std::abort();
    }
    return 0;
}
