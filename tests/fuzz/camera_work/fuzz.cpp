// A camera-work sequence as its content file: the reader either refuses it with a reason or gives a
// sequence whose every number is one the sequencer can play.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "presentation/camerawork/CameraWorkReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = CameraWork::CameraWorkReader::Parse(text);
    if (!read) {
        if (read.error().empty()) {
            std::fprintf(stderr, "refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    if (!std::isfinite(read->cameraWorkLength) || read->cameraWorkLength < 0) {
        std::fprintf(stderr, "a sequence of length %f was read\n", static_cast<double>(read->cameraWorkLength));
        std::abort();
    }
    return 0;
}
