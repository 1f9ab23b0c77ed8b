#pragma once
// What the ad placements have shown today, kept in "ads.json" beside the save so that a restart does
// not hand out a new day's worth of videos: the calendar day (of the player's clock) the counts belong
// to, each placement's count and when the last rewarded video showed. The file is read on first use and
// written, atomically, after every ad shown. A missing file is a day with nothing shown; so is one that
// does not read, which is logged and kept aside before the next write.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "services/AdPlacement.h"

namespace Velmora {

class AdFrequencyLedger {
public:
    static constexpr std::string_view kFileName = "ads.json";

    // Whether `placement` may show an ad at `now`: under its daily limit and, for a rewarded video,
    // at least the caps' interval after the last one (a clock set back does not hold it up).
    bool Allows(AdPlacement placement, const AdCaps& caps, DateTime now);
    // Counts an ad the placement showed at `now`, and writes the file.
    void Record(AdPlacement placement, DateTime now);
    int ShownToday(AdPlacement placement, DateTime now);

    // The file's text for these counts, and its reading (an error names what is wrong).
    std::string ToJson() const;
    static std::optional<AdFrequencyLedger> FromJson(std::string_view text, std::string* why = nullptr);

private:
    static int64_t CalendarDay(DateTime now) { return now.Ticks() / TimeSpan::kTicksPerDay; }
    void LoadOnce();
    void MoveTo(DateTime now);

    bool loaded_ = false;
    bool unreadable_ = false;
    int64_t day_ = 0;
    std::array<int, kAdPlacementCount> shown_{};
    std::optional<int64_t> lastVideoTicks_;
};

}  // namespace Velmora
