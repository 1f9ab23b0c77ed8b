// Analytics events as JSON lines in the data directory, and the file moved aside past 1 MB.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/AnalyticsManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Sends events through the static AnalyticsManager calls and reads them back from the file they
// land in. Lines parses the file one line at a time, so a line that is not whole JSON throws and
// fails the test. Count is checked beside the file because it must rise even when nothing can be
// written.
class AnalyticsManagerTest : public Testing::HeadlessTest {
protected:
    std::vector<nlohmann::json> Lines(const char* name = AnalyticsManager::kFileName) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(DataPath() / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsManagerTest, EachEventIsOneLineWithItsParametersAndLocalTime) {
    AnalyticsManager::SendOpenPresentBoxEvent();
    AnalyticsManager::SendUserDataEvent({{"enemyLv", 42}, {"gold", 7}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "OpenPresentBox");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[0]["time"], "2026-04-01 09:00:00");
    EXPECT_EQ(lines[1]["name"], "UserData");
    EXPECT_EQ(lines[1]["parameters"]["enemyLv"], 42);
    EXPECT_EQ(lines[1]["parameters"]["gold"], 7);
    EXPECT_EQ(AnalyticsManager::Count("UserData"), 1);
}

TEST_F(AnalyticsManagerTest, TheFileMovesAsidePastAMegabyte) {
    {
        std::ofstream big(DataPath() / AnalyticsManager::kFileName);
        // With the newline the file stands 9 bytes under the limit. An event line is longer than
        // that, so the move has to happen before the event is written. Otherwise Lines would meet
        // the row of x and fail to parse it.
        big << std::string(AnalyticsManager::kRotateBytes - 10, 'x') << "\n";
    }
    AnalyticsManager::SendMovieErrorEvent();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "MovieError");
    EXPECT_GE(std::filesystem::file_size(DataPath() / AnalyticsManager::kRotatedFileName),
              AnalyticsManager::kRotateBytes - 10);
}

TEST_F(AnalyticsManagerTest, AnUnwritableFileNeverStopsTheGame) {
    std::filesystem::create_directories(DataPath() / AnalyticsManager::kFileName);  // a folder in its place
    AnalyticsManager::SendMovieNotReadyEvent();
    // The call must return without throwing, and the event still counts although it has no file.
    EXPECT_EQ(AnalyticsManager::Count("MovieNotReady"), 1);
}

}  // namespace
}  // namespace Velmora
