#pragma once
// Loads all 21 tables, from the data compiled into the binaries or from a directory of CSV files
// (so that a changed copy can be checked without rebuilding). Each table is whole or absent: a
// missing or malformed file leaves its table empty and reports every fault found in it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "master/MasterLoadError.h"
#include "master/MasterTables.h"

namespace Velmora::Master {

struct MasterLoadResult {
    MasterTables tables;
    std::vector<MasterLoadError> errors;  // empty when every table loaded
    bool ok() const { return errors.empty(); }
};

class MasterDataLoader {
public:
    // The text of a file by name, or nothing when there is no such file.
    using FileSource = std::function<std::optional<std::string>(std::string_view name)>;

    static MasterLoadResult Load(const FileSource& source);
    static MasterLoadResult LoadEmbedded();
    static MasterLoadResult LoadDirectory(const std::filesystem::path& dir);

    // The embedded tables, loaded once per process and never changed afterwards. Faults (which the
    // data check keeps out of every build) are written to the "master" log.
    static const MasterTables& Builtin();
};

}  // namespace Velmora::Master
