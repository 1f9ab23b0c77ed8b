#pragma once
// The packed content bundle: named files in one blob ("VLMB", a count, then each file's name and bytes
// with 32-bit little-endian lengths), and the manifest that lists every bundle with its content hash and
// the bundles it needs. Both arrive from outside (a server, a data folder), so reading never trusts a
// length or a name.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace Loam::AssetBundle {

// One file of a bundle, as loaded from it.
struct BundleFile {
    std::string name;
    std::string content;
};

struct BundleArchive {
    std::vector<BundleFile> files;
    // The file of that name (letter case ignored), or none.
    const BundleFile* Find(std::string_view name) const;
};

std::string PackBundle(const BundleArchive& archive);
Velmora::Result<BundleArchive> ReadBundle(std::string_view bytes);

// The file inside the manifest bundle that holds the manifest.
inline constexpr const char* kManifestFileName = "AssetBundleManifest";

struct ManifestBundle {
    std::string name;  // lower case
    std::string hash;  // 32 hexadecimal digits
    std::vector<std::string> dependencies;
};

class AssetBundleManifest {
public:
    std::vector<ManifestBundle> bundles;

    const ManifestBundle* Find(std::string_view name) const;
    // Every bundle the named one needs, at all levels, in the manifest's order.
    std::vector<std::string> GetAllDependencies(std::string_view name) const;
    std::string GetAssetBundleHash(std::string_view name) const;

    std::string ToJson() const;
};

// The manifest's JSON: {"bundles":[{"name":…,"hash":…,"dependencies":[…]}]}. Names must be plain lower-case
// relative paths, hashes 32 hexadecimal digits, dependencies listed bundles that do not need each other
// in a circle.
Velmora::Result<AssetBundleManifest> ParseManifest(std::string_view json);

// The content hash of a bundle file: MD5 as 32 lower-case hexadecimal digits.
std::string ContentHash(std::string_view bytes);

// A bundle name fit for an address and a file name: lower-case letters, digits, "_", "-", "." and "/"
// between non-empty parts, never "." or "..".
bool IsPlainBundleName(std::string_view name);

std::string ToLower(std::string_view text);

}  // namespace Loam::AssetBundle
