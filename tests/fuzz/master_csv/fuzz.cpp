// The master-data tables as CSV text: the first byte picks the table, the rest is the file. The CSV
// reader's records must format and read back to the same cells, and every table loads or names its
// faults.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "master/CsvReader.h"
#include "master/MasterTableLoader.h"
#include "master/MasterTables.h"

namespace {

using namespace Velmora::Master;

void CheckCsvRoundTrip(std::string_view text) {
    const auto records = CsvReader::Parse(text);
    if (!records) return;
    std::string written;
    for (const auto& record : *records) written += CsvReader::FormatRecord(record.cells);
    const auto again = CsvReader::Parse(written);
    bool same = again && again->size() == records->size();
    for (size_t i = 0; same && i < records->size(); ++i) same = (*again)[i].cells == (*records)[i].cells;
    if (!same) {
        std::fprintf(stderr, "CSV records changed on their way through FormatRecord\n");
        std::abort();
    }
}

template <class Table>
void LoadTable(std::string_view text) {
    const auto table = MasterTableLoader::Load<Table>(text);
    if (!table && table.error().empty()) {
        std::fprintf(stderr, "%s refused without a fault named\n", std::string(Table::kFileName).c_str());
        std::abort();
    }
}

using Loader = void (*)(std::string_view);
#define VELMORA_FUZZ_TABLE_(Type, member) &LoadTable<Type>,
constexpr Loader kLoaders[] = {VELMORA_MASTER_TABLE_LIST(VELMORA_FUZZ_TABLE_)};
#undef VELMORA_FUZZ_TABLE_

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckCsvRoundTrip(text);
    kLoaders[data[0] % std::size(kLoaders)](text);
    return 0;
}
