/*
 * Reads the backup server's settings by laying the [cloud] table of a config text over the
 * defaults. Load fetches the file's text, passes it to Parse and logs what Parse found wrong. A
 * bad value costs only its own setting; the others are still read.
 */
#include "services/CloudSettings.h"

#include <algorithm>
#include <cctype>

#include "services/ConfigFile.h"

namespace Velmora {
namespace {

void ReadText(const toml::table& cloud, std::string_view key, std::string& out, std::vector<std::string>& problems) {
    ConfigFile::Read(cloud, "cloud", key, out, problems);
}

}  // namespace

std::filesystem::path CloudSettings::DefaultPath() { return ConfigFile::DefaultPath(); }

CloudSettings CloudSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    CloudSettings settings;
    toml::table root = ConfigFile::Parse(text, found);
    if (const toml::table* cloud = root["cloud"].as_table()) {
        ConfigFile::ReadWebAddress(*cloud, "cloud", "url", settings.url, found);
        // A copy keeps the default in place until the name has passed the check. After a value of
        // the wrong type the copy still holds the default, which passes, so one problem is noted
        // and not two. An empty name or "my/db" fails.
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
        // "email" and "password" named the account older games signed in with; nothing reads them now.
        ConfigFile::ReadWebAddress(*cloud, "cloud", "about_url", settings.aboutUrl, found);
        ConfigFile::ReadNumber(*cloud, "cloud", "timeout_seconds", settings.timeoutSeconds, kMinTimeoutSeconds,
                               kMaxTimeoutSeconds, found);
    } else if (root.contains("cloud")) {
        // A missing [cloud] is no problem; only a key of that name holding something else, such as
        // cloud = 5, is reported.
        found.push_back("[cloud] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

CloudSettings CloudSettings::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    CloudSettings settings = Parse(ConfigFile::ReadText(file), &problems);
    ConfigFile::WarnProblems(file, problems);
    return settings;
}

}  // namespace Velmora
