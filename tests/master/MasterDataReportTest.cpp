// The data report's summoning odds follow a player's collection: an IfYouHave entry is absent from a
// new game's pool and joins, with the odds of every other entry shrinking, once its character is owned.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/MasterDataReport.h"

namespace Velmora::Master {
namespace {

// The last `n` words of a line: a table row's cells.
std::vector<std::string> LastCells(const std::string& line, size_t n) {
    std::istringstream words(line);
    std::vector<std::string> all;
    for (std::string w; words >> w;) all.push_back(w);
    if (all.size() < n) return all;
    return {all.end() - static_cast<std::ptrdiff_t>(n), all.end()};
}

std::string LineWith(const std::string& report, const std::string& needle) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(needle) != std::string::npos) return line;
    }
    return {};
}

TEST(MasterDataReportTest, SummoningOddsAtEachStageOfACollection) {
    // The fixture's pool: battle 3 always (100), support 1 always (300), battle 2 to its owners (50, a
    // new game owns it) and battle 14 to its owners (50).
    const std::string report = MasterDataReport::Write(Testing::LoadValidFixture());
    EXPECT_NE(report.find("[ 1] a new game"), std::string::npos);
    EXPECT_NE(report.find("[ 2] + バトル  14"), std::string::npos) << "the stage where battle 14 is owned";
    EXPECT_NE(report.find("[ 3] every character owned"), std::string::npos);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(LastCells(LineWith(report, "total weight"), 3), (Cells{"450", "500", "500"}));
    // The table below the stage legend: one row per character, one column per stage.
    const size_t table = report.find(" [ 1]   [ 2]   [ 3]");
    ASSERT_NE(table, std::string::npos) << report;
    const std::string gated = LineWith(report.substr(table), "バトル  14");
    EXPECT_EQ(LastCells(gated, 3), (Cells{"-", "10.00%", "10.00%"})) << gated;
    const std::string always = LineWith(report.substr(table), "サポート   1");
    EXPECT_EQ(LastCells(always, 3), (Cells{"66.67%", "60.00%", "60.00%"})) << always;
}

}  // namespace
}  // namespace Velmora::Master
