/*
 * Looks up the game's page addresses and opens them in the browser. Load runs the config text
 * through Parse, which lays the [web] values over the defaults, and the two page methods pass one
 * address each to Open. Nothing is cached, so the config file is read again at every call.
 */
#include "services/WebPages.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "presentation/PopupManager.h"
#include "services/ConfigFile.h"

namespace Velmora {

WebPages WebPages::Parse(std::string_view text, std::vector<std::string>* problems) {
    // Collected locally first, so parsing works the same when the caller passes no list.
    std::vector<std::string> found;
    WebPages pages;
    toml::table root = ConfigFile::Parse(text, found);
    if (const toml::table* web = root["web"].as_table()) {
        // Each address is read by its own call, so a problem with one does not keep the others
        // from being read.
        ConfigFile::ReadWebAddress(*web, "web", "privacy_policy_url", pages.privacyPolicyUrl, found);
        ConfigFile::ReadWebAddress(*web, "web", "credits_url", pages.creditsUrl, found);
        ConfigFile::ReadWebAddress(*web, "web", "share_url", pages.shareUrl, found);
    } else if (root.contains("web")) {
        found.push_back("[web] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return pages;
}

WebPages WebPages::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    WebPages pages = Parse(ConfigFile::ReadText(file), &problems);
    ConfigFile::WarnProblems(file, problems);
    return pages;
}

bool WebPages::Open(const std::string& url, std::string_view notOpened) {
    // The platform logs why (no xdg-open, the browser refused); the player gets it in a sentence.
    if (Runtime::Current().Platform().OpenUrl(url)) return true;
    PopupManager::Instance().OKPopupController().SetUp(
        "エラー", fmt::format("{}\nブラウザが使えるか確かめて、\nもう一度お試しください。", notOpened));
    return false;
}

bool WebPages::OpenPrivacyPolicy() {
    return Open(Load(ConfigFile::DefaultPath()).privacyPolicyUrl, kPrivacyPolicyNotOpened);
}

bool WebPages::OpenCredits() { return Open(Load(ConfigFile::DefaultPath()).creditsUrl, kCreditsNotOpened); }

}  // namespace Velmora
