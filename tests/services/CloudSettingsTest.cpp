// The [cloud] settings of config.toml over their defaults, which reach a server started from cloud/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/CloudSettings.h"

namespace Velmora {
namespace {

TEST(CloudSettingsTest, TheFileOverridesWhatItSetsAndKeepsTheRest) {
    std::vector<std::string> problems;
    const auto settings = CloudSettings::Parse(R"(
[cloud]
url = "https://backup.example.org"
timeout_seconds = 4
[ads]
unit = "x"
)",
                                               &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(settings.url, "https://backup.example.org");
    EXPECT_DOUBLE_EQ(settings.timeoutSeconds, 4);
    EXPECT_EQ(settings.database, CloudSettings().database);
}

TEST(CloudSettingsTest, AnOlderFileWithTheSharedAccountStillReadsAndTheAccountIsIgnored) {
    std::vector<std::string> problems;
    const auto settings = CloudSettings::Parse(R"(
[cloud]
url = "http://127.0.0.1:5800"
database = "velmora"
email = "backup@velmora.example"
password = "velmora-backup-2026"
)",
                                               &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(settings.url, "http://127.0.0.1:5800");
}

TEST(CloudSettingsTest, ProblemsKeepTheDefaultAndNeverRepeatTheValue) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"[cloud]\nurl = 5\n", "[cloud] url wants an http(s) address"},
        {"[cloud]\nurl = \"file:///srv/backup\"\n", "[cloud] url wants an http(s) address"},
        {"[cloud]\nabout_url = \"file:///etc/passwd\"\n", "[cloud] about_url wants an http(s) address"},
        {"[cloud]\nabout_url = [\"s3cret-value\"]\n", "[cloud] about_url wants an http(s) address"},
        {"[cloud]\ntimeout_seconds = -1\n", "timeout_seconds wants a number from 0.1 to 600"},
        {"[cloud]\ntimeout_seconds = inf\n", "timeout_seconds wants a number from 0.1 to 600"},
        {"[cloud]\ntimeout_seconds = nan\n", "timeout_seconds wants a number from 0.1 to 600"},
        {"[cloud]\ntimeout_seconds = 1e300\n", "timeout_seconds wants a number from 0.1 to 600"},
        {"[cloud]\ndatabase = \"velmora/../x\"\n", "[cloud] database wants letters, digits, '-' or '_'"},
        {"cloud = 3\n", "[cloud] is not a table"},
        {"[cloud\nurl = \"x\"\n", "line 1"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const auto settings = CloudSettings::Parse(c.text, &problems);
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(problems[0].find("s3cret"), std::string::npos);
        EXPECT_EQ(settings.url, CloudSettings().url);
        EXPECT_EQ(settings.database, CloudSettings().database);
        EXPECT_EQ(settings.aboutUrl, CloudSettings().aboutUrl);
        EXPECT_EQ(settings.timeoutSeconds, CloudSettings().timeoutSeconds);
    }
}

TEST(CloudSettingsTest, AMissingFileGivesTheDefaults) {
    // The expected values are spelled out here, so changing a default address or database name
    // fails this test.
    const auto settings = CloudSettings::Load("/nonexistent/velmora/config.toml");
    EXPECT_EQ(settings.url, "http://127.0.0.1:5757");
    EXPECT_EQ(settings.database, "velmora");
}

}  // namespace
}  // namespace Velmora
