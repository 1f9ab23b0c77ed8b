#pragma once
// What a simulated run leaves behind, as the report shows it: the game's figures at the start, at the
// end of every simulated day (split at local midnight of the game's clock) and at the end of the run.
// Counts are kept since the start of the run; a day's figures are the differences between two
// snapshots.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace Velmora::Sim {

struct CharaFigures {
    int slot = 0;
    int id = 0;
    std::string name;
    int lv = 0;
    int skillLv = 0;
    int specialSkillLv = 0;
};

struct Snapshot {
    DateTime at;
    DateTime date;  // the day it closes (midnight at its start)
    // What the save holds.
    int enemyLv = 0;
    int ladderPosition = 0;
    int laps = 0;
    int exp = 0;
    int gold = 0;
    int crystals = 0;
    int loginDays = 0;
    int playMinutes = 0;
    std::vector<CharaFigures> charas;
    // Counts since the start of the run.
    int64_t expEarned = 0;
    int64_t goldEarned = 0;
    int64_t crystalsEarned = 0;
    int enemiesDefeated = 0;
    int bossesDefeated = 0;
    int sessions = 0;
    int pauses = 0;
    int returns = 0;
    int resumeRewards = 0;
    int resumeMinutes = 0;
    int64_t resumeExp = 0;
    int64_t resumeGold = 0;
    int popupsClosed = 0;
    int64_t frames = 0;
    // The auto player's features' figures (a JSON object, as text).
    std::string features;
    // The player's lifetime statistics as stats.json holds them (a JSON object, as text).
    std::string statistics;
};

struct RunReport {
    Snapshot begin;
    std::vector<Snapshot> days;  // the end of each day; the last one is the end of the run
    int ladderLength = 0;
    bool loginBonusDue = false;  // at the first start
    double wallSeconds = 0;

    const Snapshot& end() const { return days.empty() ? begin : days.back(); }
    double SimulatedSeconds() const;
    double Speed() const;

    std::string ToText() const;
    std::string ToJson() const;
    // One self-contained HTML page: the totals, the days, and an inline SVG plot of each curve beside
    // the targets of the play model.
    std::string ToHtml() const;
};

}  // namespace Velmora::Sim
