// An enemy's or a field's record from a content bundle: the shape or scenery its figure is built as.
// The first byte picks the reader, the rest is the record.
#include "../RecordRoundTrip.h"
#include "content/BundleRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    using namespace Loam::AssetBundle;
    if (data[0] % 2 == 0) {
        return Velmora::Fuzz::RecordRoundTrip(data + 1, size - 1,
                                              [](std::string_view text) { return EnemyRecord::Parse(text); });
    }
    return Velmora::Fuzz::RecordRoundTrip(data + 1, size - 1,
                                          [](std::string_view text) { return FieldRecord::Parse(text); });
}
