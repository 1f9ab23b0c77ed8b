// A music track's playback record from a content bundle: its score's file name, loop points, length and volume.
#include "../RecordRoundTrip.h"
#include "content/MusicLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Velmora::Fuzz::RecordRoundTrip(
        data, size, [](std::string_view text) { return Velmora::MusicRecord::Parse("BgmFuzz", text); });
}
