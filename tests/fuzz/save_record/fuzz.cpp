// One record of the save, as JSON text: the first byte picks the record (or list of records), the rest
// is its stored text. A record that reads must write itself back as text that reads to the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/AchievedInfo.h"
#include "core/BattleCharaOwnData.h"
#include "core/ItemOwnData.h"
#include "core/PlayerInfo.h"
#include "core/RecordList.h"
#include "core/SettingInfo.h"
#include "core/SupportCharaOwnData.h"
#include "core/SuppressionInfo.h"
#include "core/UnlockedData.h"

namespace {

using namespace CommonLibrary;

// Must not return: Record and List dereference their second result right after calling it for an
// empty one. The abort is what the fuzzer sees as a crash, and at most 200 bytes of the text are
// printed.
void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: %.200s\n", what, text.c_str());
    std::abort();
}

// Compares the first writing with the second, not with the input, so an input may be spelled
// differently from what ToJson writes. The last call only has to run without crashing, as its text
// is not checked.
template <class T>
void Record(std::string_view text) {
    auto read = T::FromJson(text);
    if (!read) return;
    const std::string written = read->ToJson();
    auto again = T::FromJson(written);
    if (!again) Fail("a record the game wrote does not read back", again.error());
    if (again->ToJson() != written) Fail("a record changed on its way through the file", written);
    (void)read->ToJson(JsonForm::Readable);
}

// The same round trip as Record, but for a whole list through RecordList.
template <class T>
void List(std::string_view text) {
    auto read = RecordList::FromJson<T>(text);
    if (!read) return;
    const std::string written = RecordList::ToJson(*read);
    auto again = RecordList::FromJson<T>(written);
    if (!again) Fail("a list the game wrote does not read back", again.error());
    if (RecordList::ToJson(*again) != written) Fail("a list changed on its way through the file", written);
    (void)RecordList::ToJson(*read, JsonForm::Readable);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no record to pick, and size - 1 would wrap around to a huge
    // length.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 10 gives 10 % 8 = 2, a list of BattleCharaOwnData; a remainder of 7 falls to
    // the default. Renumbering the cases changes what stored inputs test.
    switch (data[0] % 8) {
        case 0:
            Record<SettingInfo>(text);
            break;
        case 1:
            Record<PlayerInfo>(text);
            break;
        case 2:
            List<BattleCharaOwnData>(text);
            break;
        case 3:
            List<SupportCharaOwnData>(text);
            break;
        case 4:
            List<ItemOwnData>(text);
            break;
        case 5:
            List<AchievedInfo>(text);
            break;
        case 6:
            List<UnlockedData>(text);
            break;
        default:
            List<SuppressionInfo>(text);
            break;
    }
    return 0;
}
