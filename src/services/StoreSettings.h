#pragma once
// The game's store page, which the review request opens: the [store] table of the machine's
// config.toml (the file the cloud settings live in). The default is the game's own page.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct StoreSettings {
    std::string androidUrl = "https://velmora.example/store";

    // The settings of the file; a missing file gives the defaults, a broken one the defaults and warnings.
    static StoreSettings Load(const std::filesystem::path& file);
    // The [store] table of a config.toml text over the defaults; problems are appended to `problems`.
    static StoreSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
};

}  // namespace Velmora
