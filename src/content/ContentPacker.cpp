/*
 * Gathers camera work, music records and scores from a content folder into named bundles, then
 * packs and hashes each one and adds a manifest bundle that describes them. The manifest comes
 * last because it needs every hash. The result stays in memory, keyed by file name.
 */
#include "content/ContentPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/BundleArchive.h"

namespace Loam::AssetBundle {

namespace {

Velmora::Result<std::string> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Velmora::Err{fmt::format("cannot read {}", path.string())};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

// The files of a folder with one of the suffixes, by name, so the bundles come out the same every time.
std::vector<std::filesystem::path> FilesOf(const std::filesystem::path& folder, std::string_view suffix) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error argument a missing folder gives an empty list instead of an exception, so
    // either source folder may be absent.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        if (item.is_regular_file() && item.path().filename().string().ends_with(suffix)) files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string CharacterOf(const std::string& stem) {
    // The longer suffix must come first, since "SpecialSkill" also ends in "Skill":
    // "AnnaSpecialSkill" would otherwise give "AnnaSpecial" instead of "Anna".
    for (std::string_view suffix : {"SpecialSkill", "Skill"}) {
        if (stem.ends_with(suffix)) return stem.substr(0, stem.size() - suffix.size());
    }
    return stem;
}

}  // namespace

Velmora::Result<PackedContent> PackContentFolder(const std::filesystem::path& contentFolder,
                                                 const std::string& platformFolder, bool appendHash,
                                                 const std::string& extension) {
    std::map<std::string, BundleArchive> bundles;
    std::map<std::string, std::vector<std::string>> dependencies;
    for (const auto& path : FilesOf(contentFolder / "camerawork", ".json")) {
        VELMORA_TRY(std::string bytes, Read(path));
        const std::string stem = path.stem().string();
        // A character's skill and special skill files share one bundle. The bundle name is lower
        // case as the manifest demands, while the file inside keeps its original spelling.
        bundles["camerawork/" + ToLower(CharacterOf(stem))].files.push_back({stem, std::move(bytes)});
    }
    for (const auto& path : FilesOf(contentFolder / "music", ".json")) {
        VELMORA_TRY(std::string bytes, Read(path));
        bundles["music/records"].files.push_back({path.stem().string(), std::move(bytes)});
    }
    for (const auto& path : FilesOf(contentFolder / "music", ".mid")) {
        VELMORA_TRY(std::string bytes, Read(path));
        const std::string name = "music/" + ToLower(path.stem().string());
        bundles[name].files.push_back({path.stem().string(), std::move(bytes)});
        dependencies[name].push_back("music/records");
    }
    if (bundles.empty()) return Velmora::Err{fmt::format("no content in {}", contentFolder.string())};

    PackedContent packed;
    AssetBundleManifest manifest;
    for (const auto& [name, archive] : bundles) {
        std::string bytes = PackBundle(archive);
        const std::string hash = ContentHash(bytes);
        // Looking up a bundle without dependencies creates an empty list, so camera work and the
        // records are listed as needing nothing.
        manifest.bundles.push_back({name, hash, dependencies[name]});
        packed.files[(appendHash ? fmt::format("{0}_{1}", name, hash) : name) + extension] = std::move(bytes);
    }
    // The manifest bundle is named after the platform folder and never carries a hash in its name,
    // even with appendHash, so it can be found before any hash is known.
    packed.files[platformFolder + extension] = PackBundle({{{kManifestFileName, manifest.ToJson()}}});
    return packed;
}

}  // namespace Loam::AssetBundle
