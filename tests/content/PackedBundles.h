#pragma once
// The bundles the build packs from the game's content (velmora-bundles), as the content tests read them
// from a data folder or serve them from a local server.
#include <filesystem>
#include <string>

#include "BundleServer.h"

namespace Velmora::Testing {

// <build>/bundles/AssetBundles/1/Linux: the manifest Linux.bundle and every bundle, hash in its name.
std::filesystem::path PackedBundles();
std::string ReadFile(const std::filesystem::path& path);
// A copy laid out below root as a data folder holds it: root/AssetBundles/1/Linux/….
void CopyPackedBundles(const std::filesystem::path& root);
// Every packed file on the server, under /AssetBundles/1/Linux/.
void ServePackedBundles(BundleServer& server);

}  // namespace Velmora::Testing
