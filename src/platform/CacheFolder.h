#pragma once
// Where the game keeps what it can make again (rendered music, downloaded content bundles): a folder
// per kind in the XDG cache folder.
#include <filesystem>
#include <string_view>

namespace Velmora {

// $XDG_CACHE_HOME/velmora/<kind> when XDG_CACHE_HOME is an absolute path (a relative one is not a
// cache folder, as the XDG rules say), else ~/.cache/velmora/<kind>; empty when there is no home.
std::filesystem::path CacheFolder(std::string_view kind);

}  // namespace Velmora
