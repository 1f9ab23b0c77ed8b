// The character list and the character detail screen drawn on the desktop as a player reaches them:
// the footer's キャラ button over the battle, then a character's row.
#include "DesktopPictures.h"
#include "core/GameManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"

namespace Velmora::Testing {
namespace {

using CommonLibrary::GameManager;

class RosterPicturesTest : public DesktopPicturesTest {
protected:
    // A party a few days in: more characters, one away on an expedition, a support character
    // attending, levels and seals.
    static bool GrowParty() {
        auto& game = GameManager::Instance();
        for (int id : {3, 5, 8}) game.AddBattleCharaOwnData(id);
        for (int id : {2, 3, 6}) game.AddSupportCharaOwnData(id);
        game.PlayerInfo().SetExp(48'000);
        auto* first = game.GetBattleCharaOwnDataById(1);
        first->SetLv(42);
        first->SetSealReleasedCount(4);
        first->OpenAttendantSlot(0);
        first->SetAttendant(0, 3);
        game.GetBattleCharaOwnDataById(2)->SetLv(37);
        game.GetBattleCharaOwnDataById(5)->SetExpedition(1, 3600);
        PopupManager::Instance().ClearAll();
        return true;
    }
    std::vector<std::function<bool()>> ToTheList() {
        return {Loaded("Title"),
                TutorialDone(),
                Tap("Title/StartButton"),
                Loaded("BattleUI"),
                GrowParty,
                // The achievements the grown party reaches are announced first, clear of the list.
                [this] { return HeaderManager::Instance().WaitingToastCount() == 0 && !ui.Exists("HeaderManager/UiHolder/Toast"); },
                Tap("BattleUI/Menu/Footer/CharaListButton"),
                [this] { return ui.IsVisible("BattleCharaButton1/NameText"); }};
    }
};

TEST_F(RosterPicturesTest, TheCharacterList) { Picture("charalist", ToTheList(), 30); }

TEST_F(RosterPicturesTest, TheCharacterDetailWithItsFigure) {
    auto script = ToTheList();
    script.push_back(Tap("BattleCharaButton1"));
    script.push_back([this] { return ui.IsVisible("BattleCharaInfo/NameText"); });
    Picture("charainfo", script, 40);
}

TEST_F(RosterPicturesTest, TheIllustration) {
    auto script = ToTheList();
    script.push_back(Tap("BattleCharaButton1"));
    script.push_back(Tap("CharaInfo/IllustButton"));
    script.push_back([this] { return ui.IsVisible("CharaIllustPopupController/Window/Content/NameText"); });
    Picture("illust", script, 40);
}

}  // namespace
}  // namespace Velmora::Testing
