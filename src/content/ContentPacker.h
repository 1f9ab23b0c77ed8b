#pragma once
// Packs the game's content into bundles for the resource server or a data folder, one bundle per
// content path, named as the loader asks for it (the path in lower case: "bgm/bgmsunnymarch"), its main
// file named after the resource:
// - from the content folder (data/content): each character's camera work ("camerawork/hiyori": its
//   shot and spell-card sequences) and each music track ("bgm/bgmsunnymarch": the playback record and
//   the score it names);
// - from the built-in content, for every record of the master tables: the characters' templates (their
//   record, faces and look; they need their images and camera work) and images, the supports, enemies
//   and fields as records, and the item icons, field thumbnails, boss pictures, title backgrounds and
//   expedition places as PNG pictures.
// Beside them the manifest bundle, named after the platform folder. Drawing the built-in pictures
// needs the headless back-end running with the master tables.
#include <filesystem>
#include <map>
#include <string>

#include "platform/Result.h"

namespace Loam::AssetBundle {

struct PackedContent {
    // File path below the platform folder → bytes: the bundles and the manifest bundle.
    std::map<std::string, std::string> files;
};

// appendHash and extension name the files as the loader's configuration does.
Velmora::Result<PackedContent> PackContentFolder(const std::filesystem::path& contentFolder,
                                                 const std::string& platformFolder, bool appendHash,
                                                 const std::string& extension);

}  // namespace Loam::AssetBundle
