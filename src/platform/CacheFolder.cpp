/*
 * Builds the path of one kind's folder from environment variables alone; the folder is neither
 * created nor looked for on disk here.
 */
#include "platform/CacheFolder.h"

#include <cstdlib>

namespace Velmora {

std::filesystem::path CacheFolder(std::string_view kind) {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "velmora" / kind;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".cache" / "velmora" / kind;
    }
    return {};
}

}  // namespace Velmora
