#pragma once
// When the simulated player plays: a few sessions at fixed local times every day
// ("30m@08:00,15m@13:00,60m@21:00"), or a stretch of play and a stretch away, repeated
// ("--play 30m --away 8h"). Between two sessions the game is in the background.
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Result.h"

namespace Velmora::Sim {

struct PlaySession {
    DateTime start;
    TimeSpan length;
};

class PlayPlan {
public:
    // "1h30m", "45m", "90s", "2h": at least one part, each a whole number with its unit; more than zero.
    static Result<TimeSpan, std::string> ParseDuration(std::string_view text);
    // "30m@08:00,10m@12:30": each a length and a local start time "HH:MM".
    static Result<PlayPlan, std::string> ParseDaily(std::string_view text);
    static PlayPlan Repeating(TimeSpan play, TimeSpan away);
    // The daily sessions of a kind of player: "casual" (15m@08:00,15m@20:00), "regular"
    // (30m@08:00,15m@13:00,60m@21:00) or "heavy" (60m@07:00,60m@12:00,120m@20:00).
    static Result<PlayPlan, std::string> Profile(std::string_view name);
    static const std::vector<std::string_view>& ProfileNames();

    // The sessions of `days` days from `from`: daily slots on the days of `from`'s date onwards that start
    // at or after `from`, or, repeating, the first at `from` and one every play + away, all starting
    // before `from` + `days` days. A session that would run into the next one (a parsed plan has none)
    // is cut short.
    std::vector<PlaySession> Sessions(DateTime from, int days) const;

private:
    struct Slot {
        TimeSpan length;
        TimeSpan timeOfDay;
    };
    std::vector<Slot> daily_;  // sorted by time of day
    TimeSpan play_;
    TimeSpan away_;
};

}  // namespace Velmora::Sim
