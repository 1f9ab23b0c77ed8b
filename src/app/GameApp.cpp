/*
 * Sets up the game's long-lived parts and its table of screens, then asks for the boot scene; the
 * frames that the caller runs afterwards do the rest. StartGame is one straight sequence whose
 * order counts: the stage is touched first, the listeners of the game state follow, and the scene
 * load closes it. Screens go to the scene manager as a name paired with a factory, so this code
 * holds no screen object itself. Two header buttons also get their actions here, which ties the
 * header to the pop-ups and to sharing.
 */
#include "app/GameApp.h"

#include <memory>

#include "battle/BattleManager.h"
#include "battle/BattleUIManager.h"
#include "expedition/ExpeditionInfoManager.h"
#include "expedition/ExpeditionListManager.h"
#include "meta/AchievementWatch.h"
#include "meta/ExchangeManager.h"
#include "meta/MetaMenus.h"
#include "meta/ShopManager.h"
#include "meta/TutorialStartManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/BootManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PlatformNotices.h"
#include "presentation/PopupManager.h"
#include "presentation/SaveNotices.h"
#include "presentation/TapEffectManager.h"
#include "presentation/TitleManager.h"
#include "presentation/sound/SoundManager.h"
#include "roster/BattleItemUse.h"
#include "roster/CharaInfoManager.h"
#include "roster/CharaListManager.h"
#include "roster/ItemListManager.h"
#include "services/ScreenShotShare.h"
#include "summon/GachaManager.h"
#include "suppression/SuppressionListManager.h"
#include "suppression/SuppressionReadyManager.h"

namespace Velmora {

void StartGame() {
    UI::Stage::Instance();  // the engine's end of every frame starts with the stage
    // The listeners of the game state first: anything below may be the first to touch the state.
    HeaderManager::Install();
    AchievementWatch::Install();
    SoundManager::Instance().Initialize();  // kept for the whole run, across screens
    SaveNotices::Install();
    TapEffectManager::Instance().Start();
    PlatformNotices::Install();
    auto& scenes = Scene::SceneManager::Instance();
    // The factory makes a new object at each call and hands its ownership over in the unique_ptr,
    // so a screen can be built again without state left from its last object. The key is the
    // screen class's own kSceneName, the same constant that LoadScene is given below.
    scenes.Register(BootManager::kSceneName, [] { return std::make_unique<BootManager>(); });
    scenes.Register(TitleManager::kSceneName, [] { return std::make_unique<TitleManager>(); });
    scenes.Register(BattleManager::kSceneName, [] { return std::make_unique<BattleManager>(); });
    scenes.Register(BattleUIManager::kSceneName, [] { return std::make_unique<BattleUIManager>(); });
    scenes.Register(ItemListManager::kSceneName, [] { return std::make_unique<ItemListManager>(); });
    scenes.Register(GachaManager::kSceneName, [] { return std::make_unique<GachaManager>(); });
    scenes.Register(ShopManager::kSceneName, [] { return std::make_unique<ShopManager>(); });
    scenes.Register(ExchangeManager::kSceneName, [] { return std::make_unique<ExchangeManager>(); });
    BattleItemUse::Install();
    scenes.Register(ExpeditionListManager::kSceneName, [] { return std::make_unique<ExpeditionListManager>(); });
    scenes.Register(ExpeditionInfoManager::kSceneName, [] { return std::make_unique<ExpeditionInfoManager>(); });
    scenes.Register(CharaListManager::kSceneName, [] { return std::make_unique<CharaListManager>(); });
    scenes.Register(CharaInfoManager::kSceneName, [] { return std::make_unique<CharaInfoManager>(); });
    MetaMenus::Install();
    TutorialStartManager::Install();
    // The lambda captures nothing and looks the pop-up controller up when the button is pressed,
    // so nothing here keeps a reference to it.
    HeaderManager::Instance().SetButtonAction(HeaderManager::Instance().BgmButton(),
                                              [] { PopupManager::Instance().BgmSelectPopupController().SetUp(); });
    HeaderManager::Instance().SetButtonAction(HeaderManager::Instance().ShareButton(), [] { ScreenShotShare::Open(); });
    scenes.Register(SuppressionListManager::kSceneName, [] { return std::make_unique<SuppressionListManager>(); });
    scenes.Register(SuppressionReadyManager::kSceneName, [] { return std::make_unique<SuppressionReadyManager>(); });
    // Last on purpose: by now every scene name in this function has its factory, the boot scene's
    // included, whichever screen is asked for next.
    scenes.LoadScene(BootManager::kSceneName);
}

}  // namespace Velmora
