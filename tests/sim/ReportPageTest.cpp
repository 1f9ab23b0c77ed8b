// The report page: one self-contained file, well formed, with a plot of every curve and the features'
// figures, the model's targets beside the measured curves, and the game's texts escaped.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <vector>

#include "sim/SimReport.h"

namespace Velmora::Sim {
namespace {

// The tags in order, each with its attributes; fails the test on a tag closed out of order or left open.
std::vector<std::pair<std::string, std::string>> CheckedTags(const std::string& page) {
    std::vector<std::pair<std::string, std::string>> opened;  // name, attributes
    std::vector<std::string> stack;
    size_t at = 0;
    while ((at = page.find('<', at)) != std::string::npos) {
        const size_t end = page.find('>', at);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos) break;
        const std::string tag = page.substr(at + 1, end - at - 1);
        at = end + 1;
        if (tag.starts_with("!")) continue;
        if (tag.starts_with("/")) {
            EXPECT_FALSE(stack.empty()) << "</" << tag << "> closes nothing";
            if (stack.empty()) continue;
            EXPECT_EQ("/" + stack.back(), tag) << "closed out of order";
            stack.pop_back();
            continue;
        }
        const bool selfClosing = tag.ends_with("/");
        const size_t space = tag.find_first_of(" /");
        const std::string name = tag.substr(0, space);
        opened.emplace_back(name, space == std::string::npos ? "" : tag.substr(space));
        if (!selfClosing) stack.push_back(name);
    }
    EXPECT_TRUE(stack.empty()) << stack.size() << " elements left open";
    return opened;
}

Snapshot Day(int day, int enemyLv, int64_t exp, int skills) {
    Snapshot s;
    s.date = DateTime::FromCivil(2026, 4, day);
    s.at = s.date + TimeSpan::FromHours(22);
    s.enemyLv = enemyLv;
    s.expEarned = exp;
    s.goldEarned = exp / 2;
    s.enemiesDefeated = enemyLv - 1;
    s.sessions = 3 * day;
    s.frames = int64_t{day} * 105 * 60 * 30;
    s.charas = {{1, 1, "ひより", 3 * day, 1, 1}, {2, 2, "ミルテ", 3 * day - 1, 1, 1}};
    s.features = fmt::format(
        R"({{"skillsReserved":{},"a<b":{},"note":"not plotted","summons":{},"battleCharactersOwned":{},)"
        R"("stock":[{{"id":201,"name":"星<くず>","count":{}}}]}})",
        skills, day, 30 * day, 2 + day, 40 * day);
    return s;
}

TEST(ReportPageTest, OneWellFormedPageWithAPlotForEachCurve) {
    RunReport report;
    report.begin.at = DateTime::FromCivil(2026, 4, 1, 8, 0, 0);
    report.begin.enemyLv = 1;
    report.days = {Day(1, 100, 27000, 445), Day(2, 150, 94000, 890), Day(3, 186, 159000, 1334)};
    const std::string page = report.ToHtml();

    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
    const auto tags = CheckedTags(page);
    std::map<std::string, std::vector<std::string>> seriesByCurve;  // curve -> polylines' points
    std::string curve;
    for (const auto& [name, attributes] : tags) {
        EXPECT_TRUE(name != "script" && name != "link" && name != "img") << "nothing is fetched or run: " << name;
        std::smatch m;
        if (name == "svg") {
            ASSERT_TRUE(std::regex_search(attributes, m, std::regex("data-curve=\"([^\"]*)\"")));
            curve = m[1];
            EXPECT_FALSE(seriesByCurve.contains(curve)) << curve << " drawn twice";
            seriesByCurve[curve];
        } else if (name == "polyline") {
            ASSERT_TRUE(std::regex_search(attributes, m, std::regex("points=\"([^\"]*)\"")));
            seriesByCurve[curve].push_back(m[1]);
        }
    }
    for (const char* expected : {"enemyLv", "charaLv", "expEarned", "goldEarned", "held", "crystals", "defeats",
                                 "sessions", "summonsPerHour", "charactersOwned", "achievements", "crystalFlow",
                                 "goldFlow", "feature-skillsReserved", "feature-a&lt;b"}) {
        ASSERT_TRUE(seriesByCurve.contains(expected)) << expected;
        EXPECT_FALSE(seriesByCurve[expected].empty()) << expected;
    }
    EXPECT_FALSE(seriesByCurve.contains("feature-note")) << "only numbers are plotted";
    auto pointsOf = [](const std::string& points) { return std::count(points.begin(), points.end(), ',') + 0; };
    // Cumulative curves start at the run's start: one point more than the days.
    EXPECT_EQ(pointsOf(seriesByCurve["enemyLv"][0]), 4);
    EXPECT_EQ(pointsOf(seriesByCurve["defeats"][0]), 3);
    // The level curve has its target beside it: the model's rows up to the run's 5.25 hours and a bit.
    ASSERT_EQ(seriesByCurve["enemyLv"].size(), 2u);
    EXPECT_EQ(pointsOf(seriesByCurve["enemyLv"][1]), 8) << "0 and the rows of 0.05 to 8 hours";
    EXPECT_EQ(seriesByCurve["charaLv"].size(), 3u) << "both characters and the target";
    EXPECT_NE(page.find("ひより Lv 9"), std::string::npos) << "the pair at the end";
    // 30 summons over each day's 1.75 hours: the same rate every day, with the target's band beside it.
    ASSERT_EQ(seriesByCurve["summonsPerHour"].size(), 3u);
    const std::regex point("[0-9.]+,([0-9.]+)");
    std::set<std::string> heights;
    const std::string& rates = seriesByCurve["summonsPerHour"][0];
    for (auto it = std::sregex_iterator(rates.begin(), rates.end(), point); it != std::sregex_iterator(); ++it) {
        heights.insert((*it)[1]);
    }
    EXPECT_EQ(pointsOf(rates), 3);
    EXPECT_EQ(heights.size(), 1u) << rates;
    EXPECT_NE(page.find("<th>星&lt;くず&gt; (201)</th><td>120</td>"), std::string::npos) << "the last day's stock";
}

TEST(ReportPageTest, ARunWithoutDaysStillWritesAPage) {
    RunReport report;
    const std::string page = report.ToHtml();
    CheckedTags(page);
    EXPECT_NE(page.find("data-curve=\"enemyLv\""), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Sim
