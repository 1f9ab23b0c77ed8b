// The simulated player shares a screenshot once a day through the header's button and the pop-up: the
// picture lands in the save's folder, and a second session the same day shares nothing more.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/ImageFile.h"
#include "services/ScreenShotShare.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

TEST(ShareAutoPlayerTest, ADayOfTwoSessionsSharesOneScreenshot) {
    Testing::TempDir dir;
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 0, 0, 0);
    // A player past the tutorial: the share button shows only then.
    Testing::PrepareSave(save, start, Testing::PastTheTutorial);
    auto run = GameSimulator::Run(Testing::AutoPlayedDays(save, start, "10m@08:00,10m@21:00"));
    ASSERT_TRUE(run) << run.error();
    const auto last = nlohmann::json::parse(run->end().features);
    EXPECT_EQ(last.value("screenshotsShared", 0), 1);
    EXPECT_TRUE(last.value("screenshotInSave", false));

    std::ifstream in(save / ScreenShotShare::kFileName, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto picture = ImageFile::Decode(bytes.str());
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 750);
    EXPECT_EQ(picture->height, 1334);
}

}  // namespace
}  // namespace Velmora
