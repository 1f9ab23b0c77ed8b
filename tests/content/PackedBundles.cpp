/*
 * Both publishing routines start from PackedBundles, whose root is a compile-time macro, and keep
 * the same AssetBundles/1/Linux layout, whether the bundles end up in a folder or on a server.
 */
#include "PackedBundles.h"

#include <fstream>
#include <sstream>

namespace Velmora::Testing {

namespace fs = std::filesystem;

fs::path PackedBundles() { return fs::path(VELMORA_PACKED_BUNDLES) / "AssetBundles" / "1" / "Linux"; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void CopyPackedBundles(const fs::path& root) {
    const fs::path platform = root / "AssetBundles" / "1" / "Linux";
    fs::create_directories(platform.parent_path());
    fs::copy(PackedBundles(), platform, fs::copy_options::recursive);
}

void ServePackedBundles(BundleServer& server) {
    for (const auto& item : fs::recursive_directory_iterator(PackedBundles())) {
        if (!item.is_regular_file()) continue;
        // The URL is built from the path relative to the bundle root, with forward slashes, so a
        // file in a subfolder keeps that subfolder.
        server.Put("/AssetBundles/1/Linux/" + fs::relative(item.path(), PackedBundles()).generic_string(),
                   ReadFile(item.path()));
    }
}

}  // namespace Velmora::Testing
