/*
 * Reads two page addresses from TOML text, each independently of the other. Load passes the file's
 * text to Parse and logs its problems as warnings, while Parse replaces a default only with an
 * accepted value.
 */
#include "services/WebPages.h"

#include <fmt/format.h>

#include "services/ConfigFile.h"

namespace Velmora {

WebPages WebPages::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    WebPages pages;
    toml::table root = ConfigFile::Parse(text, found);
    if (const toml::table* web = root["web"].as_table()) {
        // Pairs each key with the field it fills, so a refused address leaves that default and the
        // loop goes on to the next key.
        for (auto [key, out] : {std::pair{"privacy_policy_url", &pages.privacyPolicyUrl}, std::pair{"credits_url", &pages.creditsUrl}}) {
            const toml::node* node = web->get(key);
            if (node == nullptr) continue;
            const auto* value = node->as_string();
            if (value != nullptr && (value->get().starts_with("https://") || value->get().starts_with("http://"))) {
                *out = value->get();
            } else {
                found.push_back(fmt::format("[web] {} wants an http(s) address", key));
            }
        }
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

}  // namespace Velmora
