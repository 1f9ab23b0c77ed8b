/*
 * Turns the text of config.toml into AdSettings. Parse starts from the defaults and walks the
 * [ads] table and its subtables, handing each value to ConfigFile::Read together with the field it
 * fills. Problems do not stop the reading: they collect in one list while the remaining tables are
 * still read. Load adds the file access and logs that list, then returns the settings whatever was
 * found.
 */
#include "services/AdSettings.h"

#include <fmt/format.h>

#include "services/ConfigFile.h"

namespace Velmora {
namespace {

void ReadFailures(const toml::table& table, std::string_view name, AdFailures& out, std::vector<std::string>& found) {
    ConfigFile::Read(table, name, "fail_load", out.failLoad, found);
    ConfigFile::Read(table, name, "fail_show", out.failShow, found);
    ConfigFile::Read(table, name, "not_ready", out.notReady, found);
}

// The prefix lets one table hold two sets of units: in [ads.primary], "banner" fills the release
// unit and "test_banner" the test unit.
void ReadUnits(const toml::table& table, std::string_view name, std::string_view prefix, AdSettings::Units& out,
               std::vector<std::string>& found) {
    const std::string p(prefix);
    ConfigFile::Read(table, name, p + "banner", out.banner, found);
    ConfigFile::Read(table, name, p + "interstitial", out.interstitial, found);
    ConfigFile::Read(table, name, p + "rewarded", out.rewarded, found);
}

void ReadCaps(const toml::table& ads, AdCaps& out, std::vector<std::string>& found) {
    ConfigFile::Read(ads, "ads", "min_interval_seconds", out.minIntervalSeconds, 0, AdCaps::kMaxIntervalSeconds,
                     found);
    if (const toml::table* limits = ads["daily_limit"].as_table()) {
        // The reads below ask only for known keys, so a misspelt placement would pass unnoticed
        // without this loop. A key such as "crystals" is reported by name.
        for (const auto& [key, value] : *limits) {
            (void)value;
            if (!PlacementOfKey(key.str())) found.push_back(fmt::format("[ads.daily_limit] has no placement {}", key.str()));
        }
        // Goes through kAdPlacements rather than the table, so each placement is looked up under
        // its own key and written to its own index. Limits from 0 to 1000 are in range.
        for (const AdPlacement placement : kAdPlacements) {
            ConfigFile::Read(*limits, "ads.daily_limit", KeyOf(placement), out.dailyLimit[IndexOf(placement)], 0,
                             AdCaps::kMaxDailyLimit, found);
        }
    } else if (ads.contains("daily_limit")) {
        found.push_back("[ads.daily_limit] is not a table");
    }
}

}  // namespace

AdSettings AdSettings::Parse(std::string_view text, std::vector<std::string>* problems) {
    // Problems are gathered locally, so the readers have a list to write to even when the caller
    // passes none.
    std::vector<std::string> found;
    AdSettings settings;
    const toml::table root = ConfigFile::Parse(text, found);
    if (const toml::table* ads = root["ads"].as_table()) {
        ConfigFile::Read(*ads, "ads", "keyword", settings.keyword, found);
        ReadCaps(*ads, settings.caps, found);
        if (const toml::table* primary = (*ads)["primary"].as_table()) {
            ConfigFile::Read(*primary, "ads.primary", "app_id", settings.primaryAppId, found);
            ReadUnits(*primary, "ads.primary", "", settings.primaryRelease, found);
            ReadUnits(*primary, "ads.primary", "test_", settings.primaryTest, found);
            ReadFailures(*primary, "ads.primary", settings.primaryFailures, found);
        } else if (ads->contains("primary")) {
            found.push_back("[ads.primary] is not a table");
        }
        if (const toml::table* fallback = (*ads)["fallback"].as_table()) {
            ConfigFile::Read(*fallback, "ads.fallback", "game_id", settings.fallbackGameId, found);
            ReadUnits(*fallback, "ads.fallback", "", settings.fallbackPlacements, found);
            ReadFailures(*fallback, "ads.fallback", settings.fallbackFailures, found);
        } else if (ads->contains("fallback")) {
            found.push_back("[ads.fallback] is not a table");
        }
    } else if (root.contains("ads")) {
        found.push_back("[ads] is not a table");
    }
    // Appended, not assigned: entries the caller already had in the list stay.
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return settings;
}

AdSettings AdSettings::Load(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    AdSettings settings = Parse(ConfigFile::ReadText(file), &problems);
    ConfigFile::WarnProblems(file, problems);
    return settings;
}

}  // namespace Velmora
