#pragma once
// What the files of a content bundle become when the game asks for a record of a type: the file as it
// is, a picture record (BundlePictures), a music track (its record and score, rendered as the built-in
// music is), or one of the character, support, enemy and field records (BundleRecords) with the
// pictures and sequences it names. A record is its bundle's main file; what it names is looked up in
// the same bundle first, then in the bundles it needs. Bundles come from outside: a record that does
// not read, or names a file that is not there, is refused with the reason logged.
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "content/BundleArchive.h"

namespace Loam::AssetBundle {

class BundleAssets {
public:
    using FileLookup = std::function<const BundleFile*(std::string_view name)>;
    // The asset, or null when the bundle's files make none of that type. Runs once, at once or on a
    // later frame (music renders first).
    using Done = std::function<void(std::shared_ptr<const void> asset)>;

    static void Make(std::type_index type, const std::string& resourceName, const BundleFile& main,
                     const FileLookup& lookup, Done done);
};

}  // namespace Loam::AssetBundle
