#include "services/CloudSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <toml++/toml.h>

#include "platform/Log.h"

namespace Velmora {
namespace {

void ReadText(const toml::table& cloud, std::string_view key, std::string& out, std::vector<std::string>& problems) {
    const toml::node* node = cloud.get(key);
    if (node == nullptr) return;
    if (const auto* text = node->as_string()) {
        out = text->get();
        return;
    }
    problems.push_back(fmt::format("[cloud] {} wants a text", key));
}

}  // namespace

std::filesystem::path CloudSettings::DefaultPath() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return std::filesystem::path(config) / "velmora" / "config.toml";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "velmora" / "config.toml";
}

CloudSettings CloudSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    CloudSettings settings;
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        found.push_back(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
    if (const toml::table* cloud = root["cloud"].as_table()) {
        ReadText(*cloud, "url", settings.url, found);
        std::string database = settings.database;
        ReadText(*cloud, "database", database, found);
        // The name is part of every request's path.
        const bool plain = !database.empty() && std::all_of(database.begin(), database.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
        });
        if (plain) {
            settings.database = database;
        } else {
            found.push_back("[cloud] database wants letters, digits, '-' or '_'");
        }
        ReadText(*cloud, "email", settings.email, found);
        ReadText(*cloud, "password", settings.password, found);
        ReadText(*cloud, "about_url", settings.aboutUrl, found);
        if (const toml::node* timeout = cloud->get("timeout_seconds")) {
            const auto seconds = timeout->value<double>();
            if (seconds && *seconds > 0) {
                settings.timeoutSeconds = *seconds;
            } else {
                found.push_back("[cloud] timeout_seconds wants a number above 0");
            }
        }
    } else if (root.contains("cloud")) {
        found.push_back("[cloud] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

CloudSettings CloudSettings::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return CloudSettings();
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    CloudSettings settings = Parse(text.str(), &problems);
    for (const auto& problem : problems) {
        Log::Get("services").warn("{}: {}; the default is used", file.string(), problem);
    }
    return settings;
}

}  // namespace Velmora
