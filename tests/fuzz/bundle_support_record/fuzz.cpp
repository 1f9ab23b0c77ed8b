// A support character's record from a content bundle.
#include "../RecordRoundTrip.h"
#include "content/BundleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Velmora::Fuzz::RecordRoundTrip(
        data, size, [](std::string_view text) { return Loam::AssetBundle::SupportInfoRecord::Parse(text); });
}
