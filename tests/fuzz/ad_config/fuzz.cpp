// The [ads] table of config.toml as a player may write it: the reader takes any text without
// failing, the same text gives the same settings, and the settings it gives, written back as an [ads]
// table, read back unchanged and without a problem (so nothing it accepted is half understood).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "../FuzzCheck.h"
#include "services/AdSettings.h"

namespace {

using Velmora::AdFailures;
using Velmora::AdSettings;

using Velmora::Fuzz::Broken;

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

// A TOML basic string: quotes, backslashes and control characters escaped, the rest (UTF-8, as the
// reader only gives) as it is.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void PutUnits(std::string& out, const std::string& prefix, const AdSettings::Units& units) {
    out += prefix + "banner = " + Quoted(units.banner) + "\n";
    out += prefix + "interstitial = " + Quoted(units.interstitial) + "\n";
    out += prefix + "rewarded = " + Quoted(units.rewarded) + "\n";
}
void PutFailures(std::string& out, const AdFailures& failures) {
    auto flag = [](bool on) { return on ? "true\n" : "false\n"; };
    out += std::string("fail_load = ") + flag(failures.failLoad);
    out += std::string("fail_show = ") + flag(failures.failShow);
    out += std::string("not_ready = ") + flag(failures.notReady);
}

// The settings as a player would write them (by hand, not by a TOML writer, whose choices of string
// form are not the reader's business).
std::string Written(const AdSettings& s) {
    std::string out =
        "[ads]\nkeyword = " + Quoted(s.keyword) + "\n[ads.primary]\napp_id = " + Quoted(s.primaryAppId) + "\n";
    PutUnits(out, "", s.primaryRelease);
    PutUnits(out, "test_", s.primaryTest);
    PutFailures(out, s.primaryFailures);
    out += "[ads.fallback]\ngame_id = " + Quoted(s.fallbackGameId) + "\n";
    PutUnits(out, "", s.fallbackPlacements);
    PutFailures(out, s.fallbackFailures);
    return out;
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
