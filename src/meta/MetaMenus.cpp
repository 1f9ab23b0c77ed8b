#include "meta/MetaMenus.h"

#include "platform/Runtime.h"
#include "presentation/BattleLifecycle.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"

namespace Velmora::MetaMenus {

void Install() {
    auto& header = HeaderManager::Instance();
    header.SetButtonAction(header.AchievementButton(),
                           [] { PopupManager::Instance().AchievementPopupController().SetUp(); });
    BattleLifecycle::Instance().SetLoginBonusOpener([](std::function<void()> onClosed) {
        // The pop-up may outlive the battle lifecycle when the game shuts down with it open.
        PopupManager::Instance().LoginBonusPopupController().SetUp([onClosed = std::move(onClosed)] {
            if (Runtime::Current().HasSingleton<BattleLifecycle>()) onClosed();
        });
    });
}

}  // namespace Velmora::MetaMenus
