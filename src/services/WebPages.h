#pragma once
// The game's web pages: the privacy policy and the credits the title and the settings open in the
// system browser, and the home page the shared screenshot's message names. The [web] table of the machine's config.toml
// over the game's own pages; only web addresses are taken, so the browser is never handed a file or a program to open.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct WebPages {
    std::string privacyPolicyUrl = "https://velmora.example/privacy";
    std::string creditsUrl = "https://velmora.example/credits";
    std::string shareUrl = "https://velmora.example/";

    // The pages of config.toml; a missing file gives the defaults, a broken one the defaults and warnings.
    static WebPages Load(const std::filesystem::path& file);
    static WebPages Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
};

}  // namespace Velmora
