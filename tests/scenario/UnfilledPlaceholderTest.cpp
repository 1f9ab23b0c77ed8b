// No screen shows a format's unfilled place ("{0}", "{1:00}"): a game that owns every character
// walks the battle (the copy character casting her partner's shot), each footer menu, every pool
// entry of the summon, every character's detail and the header's pop-ups, and after each step reads
// every visible text.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <regex>
#include <set>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/ui/Stage.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Walks the game screen by screen in one long test and reads the whole node tree after each step.
// Every look goes through ExpectNoUnfilledPlace, which starts the recursive Check at each canvas
// root and counts itself in looks_. A find is a non-fatal failure, so the walk goes on and one run
// can report several screens, while the ASSERTs on taps and scenes end it, because later steps
// build on the earlier ones. The paths in reported_ carry over from step to step, so a text that
// stays on screen is reported once.
class UnfilledPlaceholderTest : public Testing::MenuFlowTest {
protected:
    // Every visible text on every canvas that still holds a place of a format.
    void ExpectNoUnfilledPlace(const std::string& where) {
        ++looks_;
        for (UI::Node* root : UI::Stage::Instance().Canvases()) Check(*root, where);
    }
    // Depth first. A destroyed, invisible or fully transparent node ends the descent, so its
    // children are not read even if they count as visible themselves.
    void Check(UI::Node& node, const std::string& where) {
        if (node.IsDestroyed() || !node.Visible() || node.Alpha() <= 0) return;
        if (const auto* text = dynamic_cast<const UI::Text*>(&node)) {
            // Digits are required after the brace: "{0}" and "{1:00}" match, "{}" and "{name}" do
            // not. Being static, the pattern is compiled once for all nodes.
            static const std::regex kPlace(R"(\{[0-9]+(:[^}]*)?\})");
            const std::string plain = text->PlainText();
            // The order matters: a path enters reported_ only after its text has matched, and
            // insert().second is true only the first time. The step named in the failure is
            // therefore the first one that showed the text.
            if (std::regex_search(plain, kPlace) && reported_.insert(node.Path()).second) {
                ADD_FAILURE() << where << ": " << node.Path() << " reads \"" << plain << "\"";
            }
        }
        for (const auto& child : node.Children()) Check(*child, where);
    }
    // Taps an entry of a scroll list, turning the wheel over the list until it is in sight.
    ::testing::AssertionResult TapInList(const std::string& list, const std::string& entry) {
        // The tap is tried before each turn, so an entry already in sight needs no scrolling. The
        // wheel turns one way only, which suits callers that visit the entries in the order of the
        // list's children.
        for (int turn = 0; turn < 40; ++turn) {
            if (ui.Tap(entry)) {
                Rt().RunFrames(1);
                return ::testing::AssertionSuccess();
            }
            (void)ui.Wheel(list, 1);
        }
        return ::testing::AssertionFailure() << "cannot reach " << entry;
    }
    // Clears the manager's pop-ups altogether, so one opened from another goes with it.
    void CloseTopPopup() {
        PopupManager::Instance().ClearAll();
        Settle();
    }

    // Counts the looks taken, not the texts read; the last line of the test checks it.
    int looks_ = 0;
    std::set<std::string> reported_;
};

TEST_F(UnfilledPlaceholderTest, NoScreenShowsAFormatsPlace) {
    auto& game = GameManager::Instance();
    const auto& master = Master::MasterDataManager::Instance();
    for (const auto& row : master.BattleCharaMaster().param) {
        if (row.IsEnabled() && !master.IsEvolveBattleChara(row.Id())) game.AddBattleCharaOwnData(row.Id());
    }
    for (const auto& row : master.SupportCharaMaster().param) game.AddSupportCharaOwnData(row.Id());
    // Set before the battle is entered, so that Chara1SkillButton belongs to the copy character.
    game.PlayerInfo().SetBattleCharaId1(CommonLibrary::Define::COPY_SHOT_SPELLCARD_CHARA_ID);
    EnterBattle(false);
    ExpectNoUnfilledPlace("the battle");
    // The copy character's shot, named after her partner's.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("Chara1SkillButton")); }, 10));
    // Looked at as soon as the label exists, with no settling in between; the Settle(4) comes
    // after the look.
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/SkillName"); }, 10));
    ExpectNoUnfilledPlace("the copy character's shot");
    Settle(4);
    // Stops game time, so the battle stands still behind the menus during the rest of the walk.
    Rt().Frames().SetTimeScale(0);

    // The summon and every entry of its pool.
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/GachaButton"));
    ASSERT_TRUE(WaitForScene("Gacha"));
    Settle();
    ExpectNoUnfilledPlace("the summon");
    ASSERT_TRUE(TapWhenReady("GettableCharaListButton"));
    Settle();
    ExpectNoUnfilledPlace("the pool");
    // Names are kept, not nodes: every tap looks its cell up afresh by path, so a node replaced in
    // the meantime does no harm.
    std::vector<std::string> cells;  // the grid's rows hold the cells
    for (const auto& row : ui.Find("GettableCharaList/Content")->Children()) {
        for (const auto& cell : row->Children()) cells.push_back(row->Name() + "/" + cell->Name());
    }
    // Keeps the loop below from passing on an empty or nearly empty grid.
    ASSERT_GT(cells.size(), 10u);
    for (const std::string& cell : cells) {
        ASSERT_TRUE(TapInList("GettableCharaList", "GettableCharaList/Content/" + cell + "/CharaIcon"));
        Settle();
        // Without this a tap that opened nothing would go unnoticed, as the look would just read
        // the grid again.
        ASSERT_TRUE(ui.IsVisible("CharaInfoPopupController")) << cell;
        ExpectNoUnfilledPlace("the pool entry " + cell);
        ASSERT_TRUE(TapWhenReady("CharaInfoPopupController/Window/CloseButton"));
        Settle();
    }
    CloseTopPopup();
    ASSERT_TRUE(TapWhenReady("Gacha/Panel/GachaCloseButton"));
    ASSERT_TRUE(WaitForScene("Gacha", false));
    Settle();

    // Every character's detail, battle and support.
    ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/CharaListButton"));
    ASSERT_TRUE(WaitForScene("CharaList"));
    Settle();
    for (const char* tab : {"BattleTabButton", "SupportTabButton"}) {
        ASSERT_TRUE(TapWhenReady(std::string("CharaList/Panel/") + tab));
        Settle();
        ExpectNoUnfilledPlace(std::string("the character list, ") + tab);
        std::vector<std::string> entries;
        for (const auto& entry : ui.Find("CharaList/Panel/CharaScrollList/Content")->Children()) {
            entries.push_back(entry->Name());
        }
        ASSERT_FALSE(entries.empty()) << tab;
        for (const std::string& entry : entries) {
            ASSERT_TRUE(TapInList("CharaList/Panel/CharaScrollList", "CharaList/Panel/CharaScrollList/Content/" + entry));
            ASSERT_TRUE(WaitForScene("CharaInfo")) << entry;
            Settle();
            ExpectNoUnfilledPlace("the detail of " + entry);
            ASSERT_TRUE(TapWhenReady("CharaInfo/CharaInfoBackButton"));
            // Waits for the detail to be gone, since the next entry is tapped in the list beneath
            // it.
            ASSERT_TRUE(WaitForScene("CharaInfo", false));
            Settle();
        }
    }
    ASSERT_TRUE(TapWhenReady("CharaList/Panel/CharaListCloseButton"));
    ASSERT_TRUE(WaitForScene("CharaList", false));
    Settle();

    // The other footer menus.
    const std::vector<std::pair<const char*, const char*>> menus = {
        {"ExpeditionListButton", "ExpeditionList"}, {"ItemListButton", "ItemList"},
        {"SuppressionListButton", "SuppressionList"}};
    // The scene's name serves twice, to wait for the scene and to name the step in a failure.
    for (const auto& [button, scene] : menus) {
        ASSERT_TRUE(TapWhenReady(std::string("BattleUI/Menu/Footer/") + button));
        ASSERT_TRUE(WaitForScene(scene));
        Settle();
        ExpectNoUnfilledPlace(scene);
        Rt().Platform().Input().PushKey(ShortcutKey::Back);
        ASSERT_TRUE(WaitForScene(scene, false, 3));
        Settle();
    }

    // The header's pop-ups.
    for (const char* button : {"SettingsButton", "UseItemButton", "BgmButton", "AchievementButton", "HelpButton"}) {
        ASSERT_TRUE(TapWhenReady(button));
        Settle();
        ExpectNoUnfilledPlace(button);
        CloseTopPopup();
        // Clearing the pop-ups does not unload a scene, so Achievement, when it is loaded, is left
        // with the Back key.
        while (Scene::SceneManager::Instance().IsLoaded("Achievement")) {
            Rt().Platform().Input().PushKey(ShortcutKey::Back);
            Settle();
        }
    }
    // A full walk looks at least 27 times: 4 for battle, shot, summon and pool, 11 for the cells,
    // 2 for the tabs, 2 for one entry each, 3 menus and 5 header buttons.
    EXPECT_GT(looks_, 20);
}

}  // namespace
}  // namespace Velmora
