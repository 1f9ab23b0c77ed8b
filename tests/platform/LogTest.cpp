// What the terminal shows of a log line: the rich text's meaning, not its tags.
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace Velmora {
namespace {

TEST(LogTest, TheTerminalLinesCarryNoMarkup) {
    struct Case {
        const char* written;
        const char* shown;
    } cases[] = {
        {"<color=red>Null: Item/ItemNoSuchThing</color>", "Null: Item/ItemNoSuchThing"},
        {"<color=#ff000080>a</color> <b>b</b> <i>c</i> <size=30>d</size>", "a b c d"},
        // Not markup: comparisons, unknown tags, a tag left open.
        {"level < 3 and > 1", "level < 3 and > 1"},
        {"<br> stays", "<br> stays"},
        {"<color=red unclosed", "<color=red unclosed"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::WithoutMarkup(c.written), c.shown) << c.written;
}

TEST(LogTest, TheRingOfRecentLinesKeepsTheMessageAsWritten) {
    Log::ClearRecent();
    Log::Get("content").error("<color=red>{}</color>", "Null: Bgm/BgmNone");
    const auto recent = Log::Recent();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back(), "<color=red>Null: Bgm/BgmNone</color>");
}

}  // namespace
}  // namespace Velmora
