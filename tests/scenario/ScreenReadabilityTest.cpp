// Every text the game shows reads well. It stands out from what is drawn behind it: on each screen, and
// on the battle field under every sky while the fight goes on (damage numbers, skill names, the
// level-up call), each text run's colour is measured against the pixels under its characters. Body
// text needs a contrast ratio of 4.5:1, large text 3:1 (the ratios readers with weaker sight need; large
// is 24 CSS pixels, or 18.7 bold, on a phone that shows the 750-unit design 375 CSS pixels wide). And
// its lines break between phrases: no line of one or two kana, no katakana word cut in two.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "battle/GottenItemData.h"
#include "presentation/PopupManager.h"
#include "summon/GachaProcessor.h"
#include "platform/headless/SoftwareRenderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

constexpr float kCssPixelsPerUnit = 0.5f;

float RequiredRatio(const Render::TextContrast& t) {
    const float css = t.size * kCssPixelsPerUnit;
    const bool large = css >= 24 || (t.bold && css >= 18.66f);
    return large ? 3.0f : 4.5f;
}

std::string Hex(Color c) {
    return fmt::format("#{:02x}{:02x}{:02x}", Render::ChannelByte(c.r), Render::ChannelByte(c.g),
                       Render::ChannelByte(c.b));
}

struct Screen {
    const char* name;
    // Opens the screen from the battle; false when it cannot.
    std::function<::testing::AssertionResult(Testing::MenuFlowTest&)> open;
};

class ScreenReadabilityTest : public Testing::MenuFlowTest {
public:
    using MenuFlowTest::Settle;
    using MenuFlowTest::TapWhenReady;
    using MenuFlowTest::WaitForScene;

    // The texts of the frame on screen now that read too faintly, one line each.
    // `minAlpha`: how faint a text may be drawn and still be measured (lower ones are fading in or out).
    std::vector<std::string> FaintTexts(float minAlpha) {
        auto frame = UI::Stage::Instance().BuildPicture(std::numeric_limits<int>::max());
        auto& renderer = Rt().Headless()->Software();
        std::vector<std::string> faint;
        for (const auto& t : renderer.MeasureTextContrast(frame, 375, 667, minAlpha)) {
            if (t.ratio + 0.005f >= RequiredRatio(t)) continue;
            faint.push_back(fmt::format("\"{}\" {:.1f} {}/{} at ({:.0f}, {:.0f}): {:.2f} < {:.1f}", t.text, t.size,
                                        Hex(t.color), Hex(t.background), t.rect.x, t.rect.y, t.ratio,
                                        RequiredRatio(t)));
        }
        return faint;
    }

    // Opens each screen in a fresh game and reports what `problems` finds there.
    void CheckEveryScreen(const std::function<std::vector<std::string>()>& problems);

    // The wrapped texts on screen now whose lines break badly, one line each.
    std::vector<std::string> BadlyBrokenTexts() {
        std::vector<std::string> bad;
        auto& fonts = Rt().Platform().Renderer().Fonts();
        for (UI::Node* root : UI::Stage::Instance().Canvases()) {
            VisitTexts(*root, [&](UI::Text& text) {
                if (!text.Style().wrap) return;
                std::string_view rich = text.RichText();
                // Each paragraph on its own: its last line is the one that may be stranded.
                for (size_t start = 0; start <= rich.size();) {
                    const size_t end = std::min(rich.find('\n', start), rich.size());
                    const auto lines =
                        UI::TextLayout::Layout(rich.substr(start, end - start), text.Style(), text.Box().size, fonts).lines;
                    for (size_t i = 0; lines.size() > 1 && i < lines.size(); ++i) {
                        if (IsStrandedKana(lines[i])) {
                            bad.push_back(fmt::format("{}: line \"{}\" of \"{}\"", text.Path(), lines[i], text.PlainText()));
                        }
                        if (i + 1 < lines.size() && CutsKatakanaWord(lines[i], lines[i + 1])) {
                            bad.push_back(fmt::format("{}: \"{}\" / \"{}\"", text.Path(), lines[i], lines[i + 1]));
                        }
                    }
                    start = end + 1;
                }
            });
        }
        return bad;
    }

private:
    template <class F>
    static void VisitTexts(UI::Node& node, const F& visit) {
        if (node.IsDestroyed() || !node.Visible() || node.Alpha() <= 0) return;
        if (auto* text = dynamic_cast<UI::Text*>(&node)) visit(*text);
        for (const auto& child : node.Children()) VisitTexts(*child, visit);
    }
    static bool IsKana(char32_t c) { return (c >= 0x3041 && c <= 0x309F) || c == U'ー'; }
    static bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == U'ー'; }
    // A line of one or two hiragana (with their punctuation), like "よ。" or "す".
    static bool IsStrandedKana(const std::string& line) {
        int kana = 0, other = 0;
        for (char32_t c : UI::TextLayout::Decode(line)) {
            if (c == U' ') continue;
            if (IsKana(c)) {
                ++kana;
            } else if (std::u32string_view(U"、。！？…」』）").find(c) == std::u32string_view::npos) {
                ++other;
            }
        }
        return other == 0 && kana > 0 && kana <= 2;
    }
    static bool CutsKatakanaWord(const std::string& line, const std::string& next) {
        const auto a = UI::TextLayout::Decode(line);
        const auto b = UI::TextLayout::Decode(next);
        return !a.empty() && !b.empty() && IsKatakana(a.back()) && IsKatakana(b.front());
    }
};

::testing::AssertionResult Taps(Testing::MenuFlowTest& test, std::vector<std::string> paths) {
    auto& t = static_cast<ScreenReadabilityTest&>(test);
    for (const auto& path : paths) {
        if (auto tapped = t.TapWhenReady(path); !tapped) return tapped;
        t.Settle();
    }
    return ::testing::AssertionSuccess();
}

// Opens a pop-up straight through its controller.
std::function<::testing::AssertionResult(Testing::MenuFlowTest&)> Opens(std::function<void()> open) {
    return [open = std::move(open)](Testing::MenuFlowTest&) {
        open();
        return ::testing::AssertionSuccess();
    };
}

std::vector<CommonLibrary::GottenItemData> SomeItems() {
    std::vector<CommonLibrary::GottenItemData> items;
    for (auto [id, quantity] : {std::pair{1, 1200}, std::pair{4, 5}, std::pair{5, 2}, std::pair{6, 5}}) {
        items.emplace_back(id, quantity);
    }
    return items;
}

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens{
        {"battle", [](auto&) { return ::testing::AssertionSuccess(); }},
        {"chara list", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/CharaListButton"}); }},
        {"chara info", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/CharaListButton", "BattleCharaButton1"}); }},
        {"item list", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/ItemListButton"}); }},
        {"summon", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/GachaButton"}); }},
        {"expedition list", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/ExpeditionListButton"}); }},
        {"expedition place", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/ExpeditionListButton", "Place1"}); }},
        {"suppression list", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/SuppressionListButton"}); }},
        {"settings", [](auto& t) { return Taps(t, {"HeaderManager/Header/ButtonRow/SettingsButton"}); }},
        {"achievements", [](auto& t) { return Taps(t, {"HeaderManager/Header/CounterRow/AchievementButton"}); }},
        {"expedition result",
         [](auto&) {
             PopupManager::Instance().ExpeditionResultItemListPopupController().SetUp(SomeItems());
             return ::testing::AssertionSuccess();
         }},
        {"suppression result",
         [](auto&) {
             PopupManager::Instance().SuppressionResultItemListPopupController().SetUp(SomeItems(), [] {});
             return ::testing::AssertionSuccess();
         }},
        {"battle items", Opens([] { PopupManager::Instance().BattleItemSelectPopupController().SetUp([](int) {}); })},
        {"shop", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/ItemListButton", "ShopButton"}); }},
        {"exchange", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/ItemListButton", "ExchangeButton"}); }},
        {"select summon", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/GachaButton", "SelectGachaButton"}); }},
        {"boss", [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/SuppressionListButton", "Boss1"}); }},
        {"boss members",
         [](auto& t) {
             return Taps(t, {"BattleUI/Menu/Footer/SuppressionListButton", "Boss1",
                             "SuppressionEnemyInfoPopupController/Window/YesButton"});
         }},
        {"battle members",
         [](auto& t) { return Taps(t, {"BattleUI/Menu/Footer/CharaListButton", "MemberSelectButton"}); }},
        {"environment",
         [](auto& t) {
             return Taps(t, {"HeaderManager/Header/ButtonRow/SettingsButton", "EnvironmentSettingsButton"});
         }},
        {"statistics", Opens([] { PopupManager::Instance().StatisticsPopupController().SetUp(); })},
        {"music", Opens([] { PopupManager::Instance().BgmSelectPopupController().SetUp(); })},
        {"title pictures", Opens([] { PopupManager::Instance().TitleSelectPopupController().SetUp(); })},
        {"credits", Opens([] { PopupManager::Instance().CreditsPopupController().SetUp(); })},
        {"help", Opens([] { PopupManager::Instance().HelpPopupController().SetUp(); })},
        {"backup", Opens([] { PopupManager::Instance().BackupPopupController().SetUp(); })},
        {"restore", Opens([] { PopupManager::Instance().RestorePopupController().SetUp([] {}); })},
        {"review", Opens([] { PopupManager::Instance().RequestReviewPopupController().SetUp(); })},
        {"resume reward", Opens([] { PopupManager::Instance().GetResumeRewardPopupController().SetUp(1200, 3400, [] {}); })},
        {"login calendar", Opens([] { PopupManager::Instance().LoginBonusPopupController().SetUp([] {}); })},
        {"reward", Opens([] { PopupManager::Instance().GetRewardPopupController().SetUp(1, 4, 3); })},
        {"item info",
         Opens([] { PopupManager::Instance().ItemInfoPopupController().SetUp("ためし", 4, 12, "説明の一行目。"); })},
        {"summon confirm", Opens([] { PopupManager::Instance().GachaConfirmPopupController().SetUp(20, 100, [] {}); })},
        {"summon pool", Opens([] { PopupManager::Instance().GachaGettableCharaListPopupController().SetUp(); })},
        {"chara card",
         Opens([] { PopupManager::Instance().CharaInfoPopupController().SetUp(1, CommonLibrary::CharaType::BattleChara); })},
        {"support card",
         Opens([] { PopupManager::Instance().CharaInfoPopupController().SetUp(1, CommonLibrary::CharaType::SupportChara); })},
        {"illustration",
         Opens([] { PopupManager::Instance().CharaIllustPopupController().SetUp(CommonLibrary::CharaType::BattleChara, 1); })},
        {"ten summons",
         Opens([] {
             std::vector<GachaResult> results;
             for (int i = 1; i <= 10; ++i) {
                 results.push_back({i % 3 == 0 ? CommonLibrary::CharaType::SupportChara
                                               : CommonLibrary::CharaType::BattleChara,
                                    1 + i % 4, i % 2 == 0, 0});
             }
             auto& popup = PopupManager::Instance().GachaConsecutiveResultPopupController();
             popup.SetUp(results);
             popup.RevealAll();  // all out, as the player reads them
         })},
        {"place items", Opens([] { PopupManager::Instance().GettableItemListPopupController().SetUp(1); })},
        {"confirm", Opens([] { PopupManager::Instance().OKCancelPopupController().SetUp("確認", "本当によろしいですか？", [] {}); })},
    };
    return screens;
}

void ScreenReadabilityTest::CheckEveryScreen(const std::function<std::vector<std::string>()>& problems) {
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        StartRuntime();
        ASSERT_NO_FATAL_FAILURE(EnterBattle());
        ASSERT_TRUE(screen.open(*this)) << screen.name;
        Settle(1.0);
        for (const auto& line : problems()) ADD_FAILURE() << screen.name << ": " << line;
    }
}

TEST_F(ScreenReadabilityTest, EveryScreenReadsClearly) {
    // A settled screen: whatever shows at all is there to be read (a dimmed row too).
    CheckEveryScreen([this] { return FaintTexts(0.05f); });
}

TEST_F(ScreenReadabilityTest, EveryScreenBreaksItsLinesBetweenPhrases) {
    CheckEveryScreen([this] { return BadlyBrokenTexts(); });
}

// The field under each sky while the fight goes on: the texts over it come and go, so the frames of a
// few seconds are measured, each faint text reported once; a text is measured once it has faded in
// (and until it fades out).
TEST_F(ScreenReadabilityTest, TheFightReadsClearlyUnderEverySky) {
    for (const auto sky : {CommonLibrary::SkyboxType::Noon, CommonLibrary::SkyboxType::Evening,
                           CommonLibrary::SkyboxType::Night}) {
        for (int field = 1; field <= 5; ++field) {
            const std::string name = fmt::format("field {} sky {}", field, static_cast<int>(sky));
            SCOPED_TRACE(name);
            StartRuntime();
            GameManager::Instance().SettingInfo().SetSkyboxType(sky);
            GameManager::Instance().SettingInfo().SetFieldId(field);
            ASSERT_NO_FATAL_FAILURE(EnterBattle(false));
            std::set<std::string> reported;
            for (int look = 0; look < 8; ++look) {
                Rt().RunSeconds(0.7);
                for (const auto& line : FaintTexts(0.75f)) {
                    if (reported.insert(line.substr(0, line.find(" at "))).second) ADD_FAILURE() << name << ": " << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace Velmora
