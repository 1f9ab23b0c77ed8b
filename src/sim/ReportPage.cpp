// The report as one self-contained page: the run's totals, a table of the days, and a plot for each
// curve, measured against the play model of docs/balance.md where the model has one.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Statistics.h"
#include "platform/FrameRuntime.h"
#include "sim/SimReport.h"
#include "sim/SvgPlot.h"

namespace Velmora::Sim {
namespace {

using Json = nlohmann::ordered_json;

// The reference player of docs/balance.md ("The play model"): hours of play, the enemy level and the
// first fighter's level reached, and experience and gold a minute since the row before.
struct ModelRow {
    // Counted from the start of play, not from the row before.
    double hours;
    int enemyLv;
    int fighterLv;
    double expPerMinute;
    double goldPerMinute;
};
// Rows must stay in ascending order of hours: Model multiplies each rate by the step from the row
// before and stops at the first row far enough out.
constexpr ModelRow kModel[] = {
    {0.05, 15, 6, 178, 92},        {0.25, 57, 10, 328, 168},      {0.5, 101, 14, 600, 302},
    {1, 188, 20, 1028, 502},       {2, 346, 29, 1857, 880},       {4, 641, 42, 3461, 1589},
    {8, 1207, 62, 6653, 2960},     {12, 1750, 78, 10855, 4719},   {20, 2778, 105, 16982, 7220},
    {30, 4005, 124, 25949, 10810}, {40, 5202, 132, 36042, 14787}, {60, 7549, 148, 50885, 20540},
    {80, 9811, 150, 70412, 27984},
};

constexpr const char* kMeasured = "#2f6fb0";
constexpr const char* kSecond = "#c0603a";
// For the model's curves and the target band; the other three colours draw the run's own figures.
constexpr const char* kTarget = "#8a8a8a";
constexpr const char* kThird = "#4d9a52";

double PlayHours(const Snapshot& s) {
    // The cast comes first so that part of a second isn't lost to whole-number division. At 30
    // frames a second, 108000 frames make one hour.
    return static_cast<double>(s.frames) / FrameRuntime::kFrameRate / 3600.0;
}

// The model's rows up to a little past the run's play, so the target stays beside the measurement.
template <class F>
PlotSeries Model(double untilHours, const char* name, F value) {
    // The curve starts at the origin. The callback gets the row and both running sums, so one loop
    // serves levels, which it reads from the row, and earnings, which it reads from the sums.
    PlotSeries target{name, kTarget, {{0, 0}}, true};
    double expSum = 0, goldSum = 0, previous = 0;
    for (const ModelRow& row : kModel) {
        // A rate holds for the stretch since the previous row. The first row adds 0.05 h * 60 *
        // 178 = 534 experience, the second 0.2 h * 60 * 328 = 3936, so the curve stands at 4470
        // after a quarter of an hour.
        expSum += (row.hours - previous) * 60 * row.expPerMinute;
        goldSum += (row.hours - previous) * 60 * row.goldPerMinute;
        previous = row.hours;
        target.points.emplace_back(row.hours, value(row, expSum, goldSum));
        // Tested after the point is added, so the curve reaches past the run: 3 hours of play ask
        // for 3.6, and the row at 4 hours is the last one drawn. A run beyond the table gets the
        // whole table.
        if (row.hours >= untilHours * 1.2) break;
    }
    return target;
}

Json FeaturesOf(const Snapshot& s) {
    // Parsing with exceptions off turns broken text into a discarded value, which isn't an object.
    // Callers thus get an object in every case and can look up keys without checking first.
    Json j = s.features.empty() ? Json::object() : Json::parse(s.features, nullptr, false);
    return j.is_object() ? j : Json::object();
}

std::vector<Plot> Plots(const RunReport& r) {
    // The start of the run comes first, so day i runs from ends[i - 1] to ends[i]. The pointers
    // refer into r and are used only within this call.
    std::vector<const Snapshot*> ends{&r.begin};
    for (const Snapshot& d : r.days) ends.push_back(&d);
    const double hours = PlayHours(r.end());
    auto byHours = [&](const char* name, const char* color, auto value) {
        PlotSeries s{name, color, {}, false};
        // Includes the run's start, so a curve has one point more than there are days.
        for (const Snapshot* e : ends) s.points.emplace_back(PlayHours(*e), value(*e));
        return s;
    };
    // Per day: the change over each day, at its number.
    auto byDay = [&](const char* name, const char* color, auto value) {
        PlotSeries s{name, color, {}, false};
        // Passes the snapshots before and after the day: day 3 compares ends[2] with ends[3].
        // Callbacks that plot a state rather than a change ignore the first. A run without days
        // gives an empty series.
        for (size_t i = 1; i < ends.size(); ++i) s.points.emplace_back(static_cast<double>(i), value(*ends[i - 1], *ends[i]));
        return s;
    };
    const char* playAxis = "プレイ時間 (時間)";
    const char* dayAxis = "日";
    std::vector<Plot> plots;
    plots.push_back({"enemyLv", "敵レベル", playAxis, "敵レベル",
                     {byHours("シミュレーション", kMeasured, [](const Snapshot& s) { return double(s.enemyLv); }),
                      Model(hours, "目標 (balance.md)", [](const ModelRow& m, double, double) { return double(m.enemyLv); })}});
    Plot charas{"charaLv", "キャラのレベル", playAxis, "レベル", {}};
    for (int slot = 1; slot <= 2; ++slot) {
        auto lv = [slot](const Snapshot& s) {
            // Found by slot number, not by position in the list; an empty slot plots as level 0.
            for (const CharaFigures& c : s.charas) {
                if (c.slot == slot) return double(c.lv);
            }
            return 0.0;
        };
        charas.series.push_back(byHours(slot == 1 ? "キャラ1" : "キャラ2", slot == 1 ? kMeasured : kSecond, lv));
    }
    charas.series.push_back(
        Model(hours, "目標 (balance.md)", [](const ModelRow& m, double, double) { return double(m.fighterLv); }));
    plots.push_back(std::move(charas));
    // The snapshot's total is plotted as it stands, without taking off what the run began with;
    // the same goes for gold below.
    plots.push_back({"expEarned", "獲得した経験値 (累計)", playAxis, "経験値",
                     {byHours("シミュレーション", kMeasured, [](const Snapshot& s) { return double(s.expEarned); }),
                      Model(hours, "目標 (balance.md)", [](const ModelRow&, double exp, double) { return exp; })}});
    plots.push_back({"goldEarned", "獲得したお金 (累計)", playAxis, "お金",
                     {byHours("シミュレーション", kMeasured, [](const Snapshot& s) { return double(s.goldEarned); }),
                      Model(hours, "目標 (balance.md)", [](const ModelRow&, double, double gold) { return gold; })}});
    plots.push_back({"held", "持っている経験値とお金 (日の終わり)", dayAxis, "量",
                     {byDay("経験値", kMeasured, [](const Snapshot&, const Snapshot& t) { return double(t.exp); }),
                      byDay("お金", kSecond, [](const Snapshot&, const Snapshot& t) { return double(t.gold); })}});
    // Mixes two kinds of figure: what was earned is the difference over the day, what is held is
    // the amount at its end.
    plots.push_back(
        {"crystals", "幻想結晶", dayAxis, "個",
         {byDay("その日に獲得", kMeasured,
                [](const Snapshot& f, const Snapshot& t) { return double(t.crystalsEarned - f.crystalsEarned); }),
          byDay("日の終わりに所持", kSecond, [](const Snapshot&, const Snapshot& t) { return double(t.crystals); })}});
    // The snapshots carry running totals, so a day's count is the later one less the earlier one.
    plots.push_back(
        {"defeats", "撃破数 (1日)", dayAxis, "体",
         {byDay("敵", kMeasured,
                [](const Snapshot& f, const Snapshot& t) { return double(t.enemiesDefeated - f.enemiesDefeated); }),
          byDay("ボス", kSecond,
                [](const Snapshot& f, const Snapshot& t) { return double(t.bossesDefeated - f.bossesDefeated); })}});
    plots.push_back(
        {"sessions", "プレイと復帰 (1日)", dayAxis, "回",
         {byDay("プレイ", kMeasured, [](const Snapshot& f, const Snapshot& t) { return double(t.sessions - f.sessions); }),
          byDay("復帰ボーナス", kSecond,
                [](const Snapshot& f, const Snapshot& t) { return double(t.resumeRewards - f.resumeRewards); }),
          byDay("ログイン日", kThird,
                [](const Snapshot& f, const Snapshot& t) { return double(t.loginDays - f.loginDays); })}});
    // Summons per hour of play each day, against the 10 to 20 of docs/balance.md.
    auto number = [](const Snapshot& s, const char* key) {
        const Json f = FeaturesOf(s);
        // A feature that doesn't report the key, or reports something other than a number, counts
        // as 0, so the plot shows a flat line instead of failing.
        return f.contains(key) && f[key].is_number() ? f[key].get<double>() : 0.0;
    };
    const double dayCount = static_cast<double>(ends.size() - 1);
    auto band = [&](const char* name, double value) {
        // A level line from day 1 to the last day. The max keeps its right end from falling left
        // of day 1 when the run has no days.
        return PlotSeries{name, kTarget, {{1, value}, {std::max(dayCount, 1.0), value}}, true};
    };
    plots.push_back(
        {"summonsPerHour", "召喚 (プレイ1時間あたり、1日ごと)", dayAxis, "回/時間",
         {byDay("シミュレーション", kMeasured,
                [&](const Snapshot& f, const Snapshot& t) {
                    const double played = PlayHours(t) - PlayHours(f);
                    // A day without play would divide by zero. With play, 30 more summons over 2
                    // hours give 15, between the two target lines.
                    return played > 0 ? (number(t, "summons") - number(f, "summons")) / played : 0.0;
                }),
          band("目標の下限 10", 10), band("目標の上限 20", 20)}});
    // These counts are states at the end of the day, so no difference is taken.
    plots.push_back({"charactersOwned", "持っているキャラ (日の終わり)", dayAxis, "人",
                     {byDay("バトル", kMeasured, [&](const Snapshot&, const Snapshot& t) { return number(t, "battleCharactersOwned"); }),
                      byDay("サポート", kSecond, [&](const Snapshot&, const Snapshot& t) { return number(t, "supportCharactersOwned"); })}});
    plots.push_back({"achievements", "実績 (日の終わりまでの累計)", dayAxis, "個",
                     {byDay("達成", kMeasured, [&](const Snapshot&, const Snapshot& t) { return number(t, "achievementsReached"); }),
                      byDay("受け取り", kSecond, [&](const Snapshot&, const Snapshot& t) { return number(t, "achievementsClaimed"); })}});
    // Spent is what was earned less what the held amount grew by.
    auto flows = [&](const char* id, const char* title, auto earned, auto held) {
        plots.push_back(
            {id, title, dayAxis, "量",
             {byDay("獲得", kMeasured, [&](const Snapshot& f, const Snapshot& t) { return double(earned(t) - earned(f)); }),
              byDay("使用", kSecond,
                    [&](const Snapshot& f, const Snapshot& t) {
                        // If 500 was earned while the held amount rose from 200 to 300, then 500 -
                        // 100 = 400 was spent. An amount that enters the holding without being
                        // counted as earned lowers this figure and can push it below zero.
                        return double((earned(t) - earned(f)) - (held(t) - held(f)));
                    }),
              byDay("所持", kThird, [&](const Snapshot&, const Snapshot& t) { return double(held(t)); })}});
    };
    flows("crystalFlow", "幻想結晶 (1日): 獲得・使用・所持", [](const Snapshot& s) { return int64_t(s.crystalsEarned); },
          [](const Snapshot& s) { return int64_t(s.crystals); });
    flows("goldFlow", "お金 (1日): 獲得・使用・所持", [](const Snapshot& s) { return int64_t(s.goldEarned); },
          [](const Snapshot& s) { return int64_t(s.gold); });
    // Every number a feature reports, as it stands at the end of each day.
    const Json last = FeaturesOf(r.end());
    for (const auto& [key, value] : last.items()) {
        if (!value.is_number()) continue;
        PlotSeries s{key, kMeasured, {}, false};
        for (size_t i = 1; i < ends.size(); ++i) {
            const Json f = FeaturesOf(*ends[i]);
            s.points.emplace_back(static_cast<double>(i), f.contains(key) && f[key].is_number() ? f[key].get<double>() : 0);
        }
        // The prefix keeps a feature's key from clashing with the ids of the plots above.
        plots.push_back({"feature-" + key, key, dayAxis, key, {std::move(s)}});
    }
    return plots;
}

}  // namespace

std::string RunReport::ToHtml() const {
    const Snapshot& e = end();
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n"
        "<title>Velmora シミュレーション報告</title>\n<style>\n"
        "body{font-family:sans-serif;margin:24px;color:#222;background:#fbfaf6}\n"
        "table{border-collapse:collapse;margin:12px 0}td,th{border:1px solid #ccc;padding:3px 8px;text-align:right}\n"
        "th{background:#eee9dc}.plots{display:flex;flex-wrap:wrap;gap:16px}\n"
        ".plot{background:#fff;border:1px solid #ddd}.plot-title{font-size:15px;font-weight:bold}\n"
        ".grid line{stroke:#eee}.frame{fill:none;stroke:#999}.tick{font-size:11px;fill:#555}\n"
        ".ytick{text-anchor:end}.xtick{text-anchor:middle}.axis-label{font-size:12px;fill:#333;text-anchor:middle}\n"
        ".legend{font-size:12px;fill:#333}\n</style>\n</head>\n<body>\n";
    page += "<h1>Velmora シミュレーション報告</h1>\n";
    // These figures are taken from the end snapshot as they stand; the table of days further down
    // shows differences instead.
    page += fmt::format("<p>{} → {}、プレイ {:.2f} 時間 ({} 回、中断 {} 回、復帰 {} 回)、{:.0f} 倍速</p>\n",
                        EscapeXml(begin.at.ToString()), EscapeXml(e.at.ToString()), PlayHours(e), e.sessions,
                        e.pauses, e.returns, Speed());
    std::string pair;
    for (const CharaFigures& c : e.charas) {
        // The separator is left out before the first character, and without characters the
        // paragraph is dropped altogether.
        pair += fmt::format("{}{} Lv {} (スキル Lv {}、必殺 Lv {})", pair.empty() ? "" : "、", EscapeXml(c.name), c.lv,
                            c.skillLv, c.specialSkillLv);
    }
    if (!pair.empty()) page += fmt::format("<p>バトルのキャラ: {}</p>\n", pair);
    page += "<table>\n<tr><th>日</th><th>日付</th><th>プレイ</th><th>敵Lv</th><th>撃破</th><th>ボス</th>"
            "<th>経験値 獲得</th><th>お金 獲得</th><th>結晶 獲得</th><th>復帰ボーナス</th><th>ログイン</th></tr>\n";
    // Trails one snapshot behind the loop. Starting at begin makes the first row count from the
    // start of the run, so progress already in the save isn't credited to day 1.
    const Snapshot* from = &begin;
    for (size_t i = 0; i < days.size(); ++i) {
        const Snapshot& d = days[i];
        // The enemy level is the one reached by the end of the day; the counts beside it are
        // changes over the day.
        page += fmt::format(
            "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
            "<td>{}</td><td>{}</td></tr>\n",
            i + 1, EscapeXml(d.date.ToString().substr(0, 10)), d.sessions - from->sessions, d.enemyLv,
            d.enemiesDefeated - from->enemiesDefeated, d.bossesDefeated - from->bossesDefeated,
            d.expEarned - from->expEarned, d.goldEarned - from->goldEarned, d.crystalsEarned - from->crystalsEarned,
            d.resumeRewards - from->resumeRewards, d.loginDays - from->loginDays);
        // Without this step the rows would add up from the start of the run instead of showing
        // single days.
        from = &d;
    }
    page += "</table>\n";
    // The whole section is skipped when no statistics can be read from the snapshot.
    if (auto statistics = CommonLibrary::Statistics::FromJson(e.statistics)) {
        page += "<h2>統計 (これまでの累計)</h2>\n<table>\n";
        for (const auto& row : statistics->Rows()) {
            page += fmt::format("<tr><th>{}</th><td>{}</td></tr>\n", EscapeXml(std::string(row.label)),
                                EscapeXml(row.value));
        }
        page += "</table>\n";
    }
    // What the last day ends with, unused: the currencies and every item stack.
    page += "<h2>最終日に残った在庫</h2>\n<table>\n<tr><th>もの</th><th>所持</th></tr>\n";
    page += fmt::format("<tr><th>お金</th><td>{}</td></tr>\n<tr><th>経験値</th><td>{}</td></tr>\n"
                        "<tr><th>幻想結晶</th><td>{}</td></tr>\n",
                        e.gold, e.exp, e.crystals);
    const Json last = FeaturesOf(e);
    // ItemAutoPlayer::Report writes a list of this shape, with id, name and count, and leaves out
    // stacks of zero. Without such a list the table holds just the three currencies.
    if (last.contains("stock") && last["stock"].is_array()) {
        for (const auto& item : last["stock"]) {
            // Looking up a value with a default throws on anything but an object. On an object the
            // default covers a missing key, though not a value of the wrong type.
            if (!item.is_object()) continue;
            page += fmt::format("<tr><th>{} ({})</th><td>{}</td></tr>\n", EscapeXml(item.value("name", "")),
                                item.value("id", 0), item.value("count", 0));
        }
    }
    page += "</table>\n";
    page += "<div class=\"plots\">\n";
    // Plots appear in the order Plots adds them, the fixed ones first and then one per reported
    // number.
    for (const Plot& plot : Plots(*this)) page += plot.ToSvg();
    page += "</div>\n<p>目標の破線は docs/balance.md のプレイモデル (時間はバトルを表示して遊んだ時間)。</p>\n</body>\n</html>\n";
    return page;
}

}  // namespace Velmora::Sim
