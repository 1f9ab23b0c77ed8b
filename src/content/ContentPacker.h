#pragma once
// Packs the content folder (data/content) into bundles for the resource server or a data folder: one
// bundle per character's camera work ("camerawork/hiyori": its skill and spell-card sequences), the music
// records in one shared bundle ("music/records") and one bundle per score ("music/bgmsunnymarch"), which
// needs the records. Beside them the manifest bundle, named after the platform folder.
#include <filesystem>
#include <map>
#include <string>

#include "platform/Result.h"

namespace Loam::AssetBundle {

struct PackedContent {
    // File path below the platform folder → bytes: the bundles (named as the loader asks for them)
    // and the manifest bundle.
    std::map<std::string, std::string> files;
};

// appendHash and extension name the files as the loader's configuration does.
Velmora::Result<PackedContent> PackContentFolder(const std::filesystem::path& contentFolder,
                                                 const std::string& platformFolder, bool appendHash,
                                                 const std::string& extension);

}  // namespace Loam::AssetBundle
