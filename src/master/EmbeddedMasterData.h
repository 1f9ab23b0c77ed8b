#pragma once
// The CSV files of data/master, compiled into the binaries. The definitions are generated at build
// time (cmake/MasterDataEmbed.cmake) from whatever files data/master holds.
#include <optional>
#include <span>
#include <string_view>

namespace Velmora::Master {

struct EmbeddedMasterFile {
    std::string_view name;  // "BattleCharaMaster.csv"
    std::string_view content;
};

class EmbeddedMasterData {
public:
    static std::span<const EmbeddedMasterFile> Files();
    static std::optional<std::string_view> Find(std::string_view name);
};

}  // namespace Velmora::Master
