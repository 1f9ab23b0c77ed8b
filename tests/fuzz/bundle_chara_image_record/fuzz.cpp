// A character's images record from a content bundle (colours, offsets, pictures by file name).
#include "../RecordRoundTrip.h"
#include "content/BundleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Velmora::Fuzz::RecordRoundTrip(
        data, size, [](std::string_view text) { return Loam::AssetBundle::CharaImageRecord::Parse(text); });
}
