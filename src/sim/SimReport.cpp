/*
 * Turns the snapshots of a simulated run into a JSON report and a plain text one. Both take the
 * run's totals from end(), then walk the days in order and subtract the previous snapshot from
 * each, starting with begin. Features and statistics arrive in the snapshots as JSON text, which
 * is parsed anew where it is needed and replaced by an empty object if it cannot be used. The
 * methods only read the report, so they can be called in any order and repeatedly.
 */
#include "sim/SimReport.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/Statistics.h"
#include "platform/FrameRuntime.h"

namespace Velmora::Sim {
namespace {

using Json = nlohmann::ordered_json;

// The result is an object whatever the text holds, so callers can use find() and items() without a
// check. With exceptions switched off, broken text parses to a discarded value, which fails
// is_object() just as an array or a number does.
Json Features(const Snapshot& s) {
    if (s.features.empty()) return Json::object();
    Json j = Json::parse(s.features, nullptr, false);
    return j.is_object() ? j : Json::object();
}

// The lifetime statistics at a snapshot, without the file's bookkeeping.
Json StatisticsOf(const Snapshot& s) {
    Json j = s.statistics.empty() ? Json::object() : Json::parse(s.statistics, nullptr, false);
    if (!j.is_object()) return Json::object();
    j.erase("version");
    j.erase("lastPlayedDay");
    return j;
}

// A day's statistics: how much each count grew, and the records (highest level, strongest hit) as
// they stood at its end.
Json DayStatistics(const Snapshot& from, const Snapshot& to) {
    const Json before = StatisticsOf(from);
    Json day = StatisticsOf(to);
    for (auto& [key, value] : day.items()) {
        // Records and values that are not integers stay as they stand in the later snapshot.
        // Subtracting a record would be misleading: a strongest hit of 900 yesterday and 950 today
        // is reported as 950, not 50.
        if (key == "highestEnemyLv" || key == "strongestHit" || !value.is_number_integer()) continue;
        const auto it = before.find(key);
        // A count missing from the earlier snapshot, or not an integer there, is taken as 0, so a
        // statistic that first appears today shows its full value. With 120 before and 150 now the
        // day gets 30.
        value = value.get<int64_t>() - (it != before.end() && it->is_number_integer() ? it->get<int64_t>() : 0);
    }
    return day;
}

Json Charas(const Snapshot& s) {
    Json list = Json::array();
    for (const CharaFigures& c : s.charas) {
        // Each inner list is made up of pairs that start with a string, which the JSON library
        // turns into an object, so every character becomes one object in the array.
        list.push_back({{"slot", c.slot},
                        {"id", c.id},
                        {"name", c.name},
                        {"lv", c.lv},
                        {"skillLv", c.skillLv},
                        {"specialSkillLv", c.specialSkillLv}});
    }
    return list;
}

// The numbers a feature reported at the end of the day, less what it had reported the day before:
// counts become the day's counts, figures like a level become the day's growth.
Json Change(const Json& now, const Json& before) {
    // Only keys in the later report get an entry; one that has disappeared since the day before is
    // left out. Text, flags and nested values are skipped, as they have no difference.
    Json change = Json::object();
    for (const auto& [key, value] : now.items()) {
        if (!value.is_number()) continue;
        const auto it = before.find(key);
        const double earlier = it != before.end() && it->is_number() ? it->get<double>() : 0;
        // The type of the later value decides the type of the result, so counts stay whole numbers
        // in the report: 12 after 9 gives 3, while 2.5 after 1.0 gives 1.5. A key without an
        // earlier number is measured from 0.
        if (value.is_number_integer()) {
            change[key] = value.get<int64_t>() - static_cast<int64_t>(earlier);
        } else {
            change[key] = value.get<double>() - earlier;
        }
    }
    return change;
}

// Counters are written as the difference between the two snapshots, while levels, characters and
// the "held" amounts are those at the day's end. Both snapshots must come from the same run, with
// from the earlier one, or the differences mean nothing.
Json Day(int number, const Snapshot& from, const Snapshot& to) {
    Json day;
    day["day"] = number;
    day["date"] = to.date.ToString().substr(0, 10);
    day["sessions"] = to.sessions - from.sessions;
    day["pauses"] = to.pauses - from.pauses;
    day["returns"] = to.returns - from.returns;
    // The cast comes before the division, so a fraction of a second is kept. The frames are those
    // counted between the two snapshots, not the time passed on the game's clock.
    day["playSeconds"] = static_cast<double>(to.frames - from.frames) / FrameRuntime::kFrameRate;
    day["enemyLv"] = to.enemyLv;
    day["enemiesDefeated"] = to.enemiesDefeated - from.enemiesDefeated;
    day["bossesDefeated"] = to.bossesDefeated - from.bossesDefeated;
    day["exp"] = {{"earned", to.expEarned - from.expEarned}, {"held", to.exp}};
    day["gold"] = {{"earned", to.goldEarned - from.goldEarned}, {"held", to.gold}};
    day["crystals"] = {{"earned", to.crystalsEarned - from.crystalsEarned}, {"held", to.crystals}};
    day["resumeRewards"] = {{"paid", to.resumeRewards - from.resumeRewards},
                            {"minutes", to.resumeMinutes - from.resumeMinutes},
                            {"exp", to.resumeExp - from.resumeExp},
                            {"gold", to.resumeGold - from.resumeGold}};
    day["loginDays"] = to.loginDays - from.loginDays;
    day["playMinutes"] = to.playMinutes - from.playMinutes;
    day["charas"] = Charas(to);
    day["statistics"] = DayStatistics(from, to);
    // The parsed object needs a name of its own because items() only refers to it; calling items()
    // on a temporary in the loop header would leave the loop reading a destroyed object.
    const Json features = Features(to);
    // Feature figures go in at the top level beside the built-in ones and as running totals; their
    // growth is under "change". A feature key that equals one written above, such as "gold", would
    // replace that value.
    for (const auto& [key, value] : features.items()) day[key] = value;
    day["change"] = Change(features, Features(from));
    return day;
}

}  // namespace

double RunReport::SimulatedSeconds() const {
    return static_cast<double>(end().frames) / FrameRuntime::kFrameRate;
}

// A run without a measured wall time reports 0 instead of dividing by zero. Otherwise 86400
// simulated seconds in 43.2 real ones give a speed of 2000.
double RunReport::Speed() const { return wallSeconds > 0 ? SimulatedSeconds() / wallSeconds : 0; }

std::string RunReport::ToJson() const {
    const Snapshot& e = end();
    const Json features = Features(e);
    Json j;
    j["startedAt"] = begin.at.ToString();
    j["endedAt"] = e.at.ToString();
    j["enemyLv"] = e.enemyLv;
    j["ladderPosition"] = e.ladderPosition;
    j["ladderLength"] = ladderLength;
    j["laps"] = e.laps;
    j["enemiesDefeated"] = e.enemiesDefeated;
    j["bossesDefeated"] = e.bossesDefeated;
    j["exp"] = e.exp;
    j["gold"] = e.gold;
    j["crystals"] = e.crystals;
    // "Gained" compares what is held at the end with what was held at the start, so spending
    // lowers it and can make it negative. "Earned" further down is the counter kept since the
    // start of the run.
    j["expGained"] = e.exp - begin.exp;
    j["goldGained"] = e.gold - begin.gold;
    j["crystalsGained"] = e.crystals - begin.crystals;
    j["expEarned"] = e.expEarned;
    j["goldEarned"] = e.goldEarned;
    j["crystalsEarned"] = e.crystalsEarned;
    j["charas"] = Charas(e);
    j["sessions"] = e.sessions;
    j["pauses"] = e.pauses;
    j["returns"] = e.returns;
    // Login days are a figure of the save, which may start above zero, so the starting value is
    // taken off. Sessions, pauses and returns are counted from the start of the run and need no
    // subtraction.
    j["loginDays"] = e.loginDays - begin.loginDays;
    j["resumeReward"] = {
        {"paid", e.resumeRewards}, {"minutes", e.resumeMinutes}, {"exp", e.resumeExp}, {"gold", e.resumeGold}};
    j["loginBonusDue"] = loginBonusDue;
    // Looked up rather than value(): GCC 12 at -O3 warns of a null inside value()'s default path.
    const auto reserved = features.find("skillsReserved");
    j["skillsReserved"] = reserved != features.end() && reserved->is_number_integer() ? reserved->get<int>() : 0;
    j["popupsClosed"] = e.popupsClosed;
    j["features"] = features;
    j["statistics"] = StatisticsOf(e);
    j["frames"] = e.frames;
    j["simulatedSeconds"] = SimulatedSeconds();
    j["wallSeconds"] = wallSeconds;
    j["speed"] = Speed();
    j["days"] = Json::array();
    // from trails one snapshot behind the loop: the first day is measured against begin, the
    // second against days[0], and so on. Without days the array stays empty and end() is begin
    // itself.
    const Snapshot* from = &begin;
    for (size_t i = 0; i < days.size(); ++i) {
        j["days"].push_back(Day(static_cast<int>(i) + 1, *from, days[i]));
        from = &days[i];
    }
    return j.dump(2);
}

std::string RunReport::ToText() const {
    const Snapshot& e = end();
    std::string out;
    auto line = [&out](std::string_view label, const std::string& value) {
        out += fmt::format("{}: {}\n", label, value);
    };
    line("期間", fmt::format("{} → {}", begin.at.ToString(), e.at.ToString()));
    line("敵レベル", fmt::format("{}", e.enemyLv));
    line("出現位置", fmt::format("{} / {} (周回 {})", e.ladderPosition, ladderLength, e.laps));
    line("撃破数", fmt::format("{} (ボス {})", e.enemiesDefeated, e.bossesDefeated));
    line("経験値", fmt::format("{} (獲得 {})", e.exp, e.expEarned));
    line("お金", fmt::format("{} (獲得 {})", e.gold, e.goldEarned));
    line("幻想結晶", fmt::format("{} (獲得 {})", e.crystals, e.crystalsEarned));
    for (const CharaFigures& c : e.charas) {
        line(fmt::format("キャラ{}", c.slot),
             fmt::format("{} (id {}) Lv {} スキル Lv {} 必殺 Lv {}", c.name, c.id, c.lv, c.skillLv, c.specialSkillLv));
    }
    line("プレイ", fmt::format("{} 回 (中断 {} 回, 復帰 {} 回)", e.sessions, e.pauses, e.returns));
    line("復帰ボーナス", e.resumeRewards > 0 ? fmt::format("{} 回 {} 分: 経験値 {} お金 {}", e.resumeRewards,
                                                           e.resumeMinutes, e.resumeExp, e.resumeGold)
                                             : "なし");
    line("ログインボーナス", loginBonusDue ? "あり" : "なし");
    line("閉じたポップアップ", fmt::format("{}", e.popupsClosed));
    const Json features = Features(e);
    // dump() writes each value as compact JSON, so text keeps its quotes and a nested object stays
    // on one line.
    for (const auto& [key, value] : features.items()) line(key, value.dump());
    // Statistics that FromJson does not accept simply add no rows; the rest of the report is still
    // written.
    if (auto statistics = CommonLibrary::Statistics::FromJson(e.statistics)) {
        for (const auto& row : statistics->Rows()) line(fmt::format("統計 {}", row.label), row.value);
    }
    const Snapshot* from = &begin;
    for (size_t i = 0; i < days.size(); ++i) {
        const Snapshot& d = days[i];
        // i counts from 0 but the days are shown from 1, as in the JSON report. The figures marked
        // with a plus are differences from the previous snapshot, while the enemy level is the one
        // reached.
        line(fmt::format("{}日目 {}", i + 1, d.date.ToString().substr(0, 10)),
             fmt::format("敵Lv {} 撃破 {} 経験値 +{} お金 +{} 結晶 +{} プレイ {} 回", d.enemyLv,
                         d.enemiesDefeated - from->enemiesDefeated, d.expEarned - from->expEarned,
                         d.goldEarned - from->goldEarned, d.crystalsEarned - from->crystalsEarned,
                         d.sessions - from->sessions));
        from = &d;
    }
    line("フレーム", fmt::format("{} ({:.0f} ゲーム秒)", e.frames, SimulatedSeconds()));
    line("実時間", fmt::format("{:.3f} 秒", wallSeconds));
    line("速度", fmt::format("{:.0f} 倍", Speed()));
    return out;
}

}  // namespace Velmora::Sim
