/*
 * Turns text such as "30m@08:00" into a checked plan, and a plan into dated sessions. ParseDaily
 * splits the list at commas, hands each length to ParseDuration, then sorts the slots and rejects
 * those that collide; Profile sends a built-in list through the same path. Repeating fills in
 * play_ and away_ and leaves daily_ empty, and that emptiness is what makes Sessions repeat a
 * period instead of walking the daily slots. Parse errors come back as text that quotes the input.
 */
#include "sim/PlayPlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Velmora::Sim {
namespace {

constexpr int64_t kMaxDurationTicks = 30 * TimeSpan::kTicksPerDay;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    // from_chars skips no spaces and stops at the first character it can't use, so the end check
    // turns down "08x"; the sign check turns down "-5". On failure out may already have been
    // written.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size() && out >= 0;
}

}  // namespace

Result<TimeSpan, std::string> PlayPlan::ParseDuration(std::string_view text) {
    const std::string_view all = Trim(text);
    std::string_view rest = all;
    int64_t ticks = 0;
    if (rest.empty()) return Err{std::string("a length is empty (say 30m, 1h30m or 90s)")};
    while (!rest.empty()) {
        size_t digits = 0;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        int value = 0;
        // A number that runs to the end has no unit, so "90" fails here, as does the space inside
        // "1h 30m". Six digits at most keep the value within an int. For "1h30m" the first pass
        // takes "1h" and leaves "30m"; units may come in any order or repeat, and their parts add
        // up.
        if (digits == 0 || digits == rest.size() || digits > 6 || !ParseInt(rest.substr(0, digits), value)) {
            return Err{fmt::format("\"{}\" is not a length like 30m, 1h30m or 90s", all)};
        }
        const char unit = rest[digits];
        const int64_t per = unit == 'h'   ? TimeSpan::kTicksPerHour
                            : unit == 'm' ? TimeSpan::kTicksPerMinute
                            : unit == 's' ? TimeSpan::kTicksPerSecond
                                          : 0;
        if (per == 0) return Err{fmt::format("\"{}\": unit '{}' is not h, m or s", all, unit)};
        ticks += value * per;
        if (ticks > kMaxDurationTicks) return Err{fmt::format("\"{}\" is longer than 30 days", all)};
        rest.remove_prefix(digits + 1);
    }
    if (ticks == 0) return Err{fmt::format("\"{}\" is no time at all", all)};
    return TimeSpan(ticks);
}

Result<PlayPlan, std::string> PlayPlan::ParseDaily(std::string_view text) {
    PlayPlan plan;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        // Without a comma the whole remainder is the item. Empty text or a trailing comma gives an
        // empty item, which fails for want of an '@'.
        const std::string_view item = Trim(rest.substr(0, comma));
        const size_t at = item.find('@');
        if (at == std::string_view::npos) {
            return Err{fmt::format("session \"{}\" is not LENGTH@HH:MM (like 30m@08:00)", item)};
        }
        VELMORA_TRY(const TimeSpan length, ParseDuration(item.substr(0, at)));
        const std::string_view clock = item.substr(at + 1);
        int hour = -1, minute = -1;
        const size_t colon = clock.find(':');
        // The last test demands exactly two characters after the colon: "8:05" passes (1 + 3 = 4),
        // "08:5" doesn't (2 + 3 is not 4).
        if (colon == std::string_view::npos || !ParseInt(clock.substr(0, colon), hour) ||
            !ParseInt(clock.substr(colon + 1), minute) || hour > 23 || minute > 59 || colon + 3 != clock.size()) {
            return Err{fmt::format("session \"{}\": \"{}\" is not a time of day HH:MM", item, clock)};
        }
        if (length.Ticks() > TimeSpan::kTicksPerDay) {
            return Err{fmt::format("session \"{}\" is longer than a day", item)};
        }
        plan.daily_.push_back({length, TimeSpan(hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute)});
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Both checks below compare neighbours only, and Sessions relies on this order too.
    std::sort(plan.daily_.begin(), plan.daily_.end(),
              [](const Slot& a, const Slot& b) { return a.timeOfDay < b.timeOfDay; });
    for (size_t i = 1; i < plan.daily_.size(); ++i) {
        if (plan.daily_[i].timeOfDay == plan.daily_[i - 1].timeOfDay) {
            return Err{std::string("two sessions start at the same time of day")};
        }
    }
    // Each session ends before the next one starts, the last one of the day before the first of the next.
    const auto clockText = [](TimeSpan timeOfDay) {
        const int64_t minutes = timeOfDay.Ticks() / TimeSpan::kTicksPerMinute;
        return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
    };
    for (size_t i = 0; i < plan.daily_.size(); ++i) {
        const Slot& slot = plan.daily_[i];
        const bool last = i + 1 == plan.daily_.size();
        const Slot& next = plan.daily_[last ? 0 : i + 1];
        // The last slot is held against the first one a day later; a lone slot against itself.
        // With 30m@00:30 and 120m@23:00, the late one ends at 25:00, past 24:30, and is refused.
        // Ending exactly at the next start is allowed.
        const int64_t nextStart = next.timeOfDay.Ticks() + (last ? TimeSpan::kTicksPerDay : 0);
        if (slot.timeOfDay.Ticks() + slot.length.Ticks() > nextStart) {
            return Err{fmt::format("the session at {} runs into the one at {}", clockText(slot.timeOfDay),
                                   clockText(next.timeOfDay))};
        }
    }
    return plan;
}

namespace {

struct PlayerProfile {
    std::string_view name;
    std::string_view sessions;
};
constexpr PlayerProfile kProfiles[] = {
    {"casual", "15m@08:00,15m@20:00"},
    {"regular", "30m@08:00,15m@13:00,60m@21:00"},
    {"heavy", "60m@07:00,60m@12:00,120m@20:00"},
};

}  // namespace

Result<PlayPlan, std::string> PlayPlan::Profile(std::string_view name) {
    for (const PlayerProfile& profile : kProfiles) {
        if (profile.name == name) return ParseDaily(profile.sessions);
    }
    return Err{fmt::format("\"{}\" is not casual, regular or heavy", name)};
}

const std::vector<std::string_view>& PlayPlan::ProfileNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const PlayerProfile& profile : kProfiles) all.push_back(profile.name);
        return all;
    }();
    return names;
}

PlayPlan PlayPlan::Repeating(TimeSpan play, TimeSpan away) {
    PlayPlan plan;
    plan.play_ = play;
    plan.away_ = away;
    return plan;
}

std::vector<PlaySession> PlayPlan::Sessions(DateTime from, int days) const {
    std::vector<PlaySession> sessions;
    const DateTime end = from + TimeSpan::FromDays(days);
    if (daily_.empty()) {
        const TimeSpan period(play_.Ticks() + away_.Ticks());
        // A period of zero would never move t forward.
        if (period.Ticks() <= 0) return sessions;
        for (DateTime t = from; t < end; t = t + period) sessions.push_back({t, play_});
        return sessions;
    }
    // One date more than days, because from may lie in the middle of a day. From 12:00 for one
    // day, "heavy" gives 12:00 and 20:00 on the first date and 07:00 on the second, whose 12:00
    // falls on end and is left out.
    for (int d = 0; d <= days; ++d) {
        const DateTime date = from.Date() + TimeSpan::FromDays(d);
        for (const Slot& slot : daily_) {
            const DateTime start = date + slot.timeOfDay;
            if (start >= from && start < end) sessions.push_back({start, slot.length});
        }
    }
    // A long session late in the day may reach the next morning's.
    for (size_t i = 0; i + 1 < sessions.size(); ++i) {
        const TimeSpan gap = sessions[i + 1].start - sessions[i].start;
        if (sessions[i].length > gap) sessions[i].length = gap;
    }
    return sessions;
}

}  // namespace Velmora::Sim
