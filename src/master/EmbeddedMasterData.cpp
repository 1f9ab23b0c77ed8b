#include "master/EmbeddedMasterData.h"

namespace Velmora::Master {

// Files() itself is defined in the generated source.
std::optional<std::string_view> EmbeddedMasterData::Find(std::string_view name) {
    for (const EmbeddedMasterFile& file : Files()) {
        if (file.name == name) return file.content;
    }
    return std::nullopt;
}

}  // namespace Velmora::Master
