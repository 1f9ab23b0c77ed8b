#include "services/StoreSettings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace Velmora {

StoreSettings StoreSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    StoreSettings settings;
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        found.push_back(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
    if (const toml::table* store = root["store"].as_table()) {
        if (const toml::node* url = store->get("android_url")) {
            // Only a web address: the system browser must not be handed a file or a program to open.
            const auto* value = url->as_string();
            if (value != nullptr && (value->get().starts_with("https://") || value->get().starts_with("http://"))) {
                settings.androidUrl = value->get();
            } else {
                found.push_back("[store] android_url wants an http(s) address");
            }
        }
    } else if (root.contains("store")) {
        found.push_back("[store] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

StoreSettings StoreSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return StoreSettings();
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    StoreSettings settings = Parse(text.str(), &problems);
    for (const std::string& problem : problems) Log::Get("services").warn("{}: {}", file.string(), problem);
    return settings;
}

}  // namespace Velmora
