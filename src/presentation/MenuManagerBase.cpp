#include "presentation/MenuManagerBase.h"

#include "core/Define.h"
#include "core/GameManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"

namespace Velmora {

void MenuManagerBase::Start() {
    auto& stage = UI::Stage::Instance();  // the input system: created here if nothing made it yet
    drawsWithBattleUI_ = Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_BATTLEUI);
    // Loaded after the battle interface, the menu sits above it in the screens' layer and under the
    // header and the pop-ups.
    stage.SetSortOrder(Root(), CanvasOrder::kScreen);
}

void MenuManagerBase::Close(bool requestMemoryClear) {
    Scene::SceneManager::Instance().UnloadScene(Name(), [requestMemoryClear] {
        if (requestMemoryClear) CommonLibrary::GameManager::Instance().SetIsMemoryClearRequired(true);
    });
}

}  // namespace Velmora
