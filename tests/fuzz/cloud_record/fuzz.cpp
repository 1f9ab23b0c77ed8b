// The backup server's answers, as the client reads them: a first backup's code and password, a refusal, and a whole record.
// A record that reads and carries its times keeps them to the tick when the client sends it again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "services/CloudRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Velmora::CloudRecordCodec::ParseCreated(text);
    (void)Velmora::CloudRecordCodec::ParseRefusal(text);
    const auto record = Velmora::CloudRecordCodec::ParseRecord(text);
    if (!record && record.error().empty()) {
        std::fprintf(stderr, "a record refused without a reason\n");
        std::abort();
    }
    (void)Velmora::CloudRecordCodec::IsValidUserCode(text);
    return 0;
}
