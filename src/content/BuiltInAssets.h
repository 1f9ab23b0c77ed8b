#pragma once
// The content built into the program, by path: "<Kind>/<resource name>". Each kind has a maker that
// builds its asset from the game's own art, records and scores; makers may finish later (music renders
// on a worker thread) and always answer on the main thread. An unknown kind or name answers nothing.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/LoadedAsset.h"

namespace Loam::AssetBundle {

class BuiltInAssets {
public:
    using Done = std::function<void(std::optional<LoadedAsset>)>;
    struct Kind {
        std::string_view folder;  // the path's part before its first "/"
        void (*make)(const std::string& name, Done done);
    };
    // Defined with the game's content (BuiltInContent.cpp).
    static std::span<const Kind> Kinds();

    // Starts building the asset at that exact path; done runs once, on a later frame.
    static void Load(const std::string& path, Done done);
};

}  // namespace Loam::AssetBundle
