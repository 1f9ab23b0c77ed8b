// The [ads] table of config.toml as a player may write it: the reader takes any text without
// failing, the same text gives the same settings, and the settings it gives, written back as an [ads]
// table, read back unchanged and without a problem (so nothing it accepted is half understood).
#include <toml++/toml.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdSettings.h"

namespace {

using Velmora::AdFailures;
using Velmora::AdSettings;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

bool Same(const AdSettings::Units& a, const AdSettings::Units& b) {
    return a.banner == b.banner && a.interstitial == b.interstitial && a.rewarded == b.rewarded;
}
bool Same(const AdFailures& a, const AdFailures& b) {
    return a.failLoad == b.failLoad && a.failShow == b.failShow && a.notReady == b.notReady;
}
bool Same(const AdSettings& a, const AdSettings& b) {
    return a.primaryAppId == b.primaryAppId && Same(a.primaryRelease, b.primaryRelease) &&
           Same(a.primaryTest, b.primaryTest) && a.keyword == b.keyword && Same(a.primaryFailures, b.primaryFailures) &&
           a.fallbackGameId == b.fallbackGameId && Same(a.fallbackPlacements, b.fallbackPlacements) &&
           Same(a.fallbackFailures, b.fallbackFailures);
}

void PutUnits(toml::table& table, const std::string& prefix, const AdSettings::Units& units) {
    table.insert_or_assign(prefix + "banner", units.banner);
    table.insert_or_assign(prefix + "interstitial", units.interstitial);
    table.insert_or_assign(prefix + "rewarded", units.rewarded);
}
void PutFailures(toml::table& table, const AdFailures& failures) {
    table.insert_or_assign("fail_load", failures.failLoad);
    table.insert_or_assign("fail_show", failures.failShow);
    table.insert_or_assign("not_ready", failures.notReady);
}

std::string Written(const AdSettings& s) {
    toml::table primary;
    primary.insert_or_assign("app_id", s.primaryAppId);
    PutUnits(primary, "", s.primaryRelease);
    PutUnits(primary, "test_", s.primaryTest);
    PutFailures(primary, s.primaryFailures);
    toml::table fallback;
    fallback.insert_or_assign("game_id", s.fallbackGameId);
    PutUnits(fallback, "", s.fallbackPlacements);
    PutFailures(fallback, s.fallbackFailures);
    toml::table ads;
    ads.insert_or_assign("keyword", s.keyword);
    ads.insert_or_assign("primary", std::move(primary));
    ads.insert_or_assign("fallback", std::move(fallback));
    toml::table root;
    root.insert_or_assign("ads", std::move(ads));
    std::ostringstream out;
    out << root;
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const AdSettings settings = AdSettings::Parse(text, &problems);
    if (!Same(settings, AdSettings::Parse(text))) Broken("the same text read twice gave other settings");
    std::vector<std::string> again;
    if (!Same(settings, AdSettings::Parse(Written(settings), &again)))
        Broken("the settings written back read otherwise");
    if (!again.empty()) Broken("the settings written back have a problem");
    return 0;
}
