#pragma once
// The game's web pages: the privacy policy and the credits the title and the settings open in the
// system browser, and the home page the shared screenshot's message names. The [web] table of the machine's config.toml
// over the game's own pages; only web addresses are taken, so the browser is never handed a file or a program to open.
// The buttons of these pages (and of the backup's help) open them through Open, which tells the player when it cannot.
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

    // What the player is told when a page cannot be opened, broken where the pop-up's lines end.
    static constexpr std::string_view kPrivacyPolicyNotOpened = "プライバシーポリシーの\nページを開けませんでした。";
    static constexpr std::string_view kCreditsNotOpened = "クレジットのページを\n開けませんでした。";
    static constexpr std::string_view kBackupHelpNotOpened = "バックアップとリストアの\n説明ページを開けませんでした。";

    // Opens `url` in the system browser. Where nothing opens it (no browser, no xdg-open) the player
    // is told in an OK pop-up, `notOpened` with a hint, instead of the button seeming to do nothing.
    // Whether the page opened.
    static bool Open(const std::string& url, std::string_view notOpened);
    // The pages of this machine's config.toml, opened as above.
    static bool OpenPrivacyPolicy();
    static bool OpenCredits();
};

}  // namespace Velmora
