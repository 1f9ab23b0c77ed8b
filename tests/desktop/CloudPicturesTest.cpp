// The backup pop-up of a player who has backed up today and the title's restore pop-up with a code
// typed in, drawn on the desktop, each reached through its buttons.
#include "DesktopPictures.h"
#include "core/GameManager.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {
namespace {

class CloudPicturesTest : public DesktopPicturesTest {};

TEST_F(CloudPicturesTest, TheBackupPopupADayBeforeTheNextBackup) {
    Picture("backup",
            {Loaded("Title"),
             [] {
                 auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
                 player.SetBackUpUserCode("4821093756");
                 player.SetBackUpPassword("0613");
                 player.UpdateBackUpInfo();
                 return true;
             },
             TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"), [this] { return !ui.Exists("GetRewardPopupController"); },
             Tap("HeaderManager/Header/ButtonRow/SettingsButton"),
             Tap("SettingsPopupController/Window/Content/BackupButton"), Shown("BackupPopupController/Window/Content/CoolTimeText")},
            20);
}

TEST_F(CloudPicturesTest, TheRestorePopupOnTheTitle) {
    Picture("restore",
            {Loaded("Title"), [] { return !TransitionManager::Instance().IsFading(); }, Tap("Title/RestoreButton"),
             [this] { return static_cast<bool>(ui.TypeText("UserCodeInputField", "4821093756")); },
             [this] { return static_cast<bool>(ui.TypeText("PasswordInputField", "0613")); }},
            20);
}

}  // namespace
}  // namespace Velmora::Testing
