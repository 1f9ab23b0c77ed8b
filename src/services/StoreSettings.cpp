/*
 * Reads one address from the [store] table over a built-in default. Load feeds the file's text to
 * Parse and passes the problems Parse collected to WarnProblems.
 */
#include "services/StoreSettings.h"

#include "services/ConfigFile.h"

namespace Velmora {

StoreSettings StoreSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    StoreSettings settings;
    toml::table root = ConfigFile::Parse(text, found);
    // as_table gives null both for a missing key and for one of another type; only the second,
    // such as store = 5, is a problem.
    if (const toml::table* store = root["store"].as_table()) {
        ConfigFile::ReadWebAddress(*store, "store", "android_url", settings.androidUrl, found);
    } else if (root.contains("store")) {
        found.push_back("[store] is not a table");
    }
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

StoreSettings StoreSettings::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    StoreSettings settings = Parse(ConfigFile::ReadText(file), &problems);
    ConfigFile::WarnProblems(file, problems);
    return settings;
}

}  // namespace Velmora
