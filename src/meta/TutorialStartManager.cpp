#include "meta/TutorialStartManager.h"

#include <memory>

#include "core/GameManager.h"
#include "meta/TutorialManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Image.h"
#include "presentation/art/PictureFit.h"
#include "presentation/art/TownAtDuskArt.h"
#include "presentation/HeaderManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"

namespace Velmora {

// Neither lambda captures anything, so both stay valid however long the managers keep them. The
// header's query asks TutorialManager afresh at each call instead of fixing an answer now.
void TutorialStartManager::Install() {
    Scene::SceneManager::Instance().Register(kSceneName, [] { return std::make_unique<TutorialStartManager>(); });
    HeaderManager::Instance().SetTutorialRunningQuery([] { return TutorialManager::IsValid(); });
}

TutorialStartManager::TutorialStartManager() : Scene::Screen(kSceneName) {
    Root().Stretch();
    // Evening over the harbour town, painted from the town itself; a taller or shorter screen shows
    // more or less of the sky and the street.
    auto& town = Root().Add<UI::Image>("Town");
    town.Stretch();
    town.SetRaycastTarget(true);
    // The screen's shape decides the part shown, and a window can change it at any time.
    Runtime::Current().Frames().Watch<Vec2>(
        *this, [this] {
            const Rect r = Root().WorldRect();
            return Vec2{r.w, r.h};
        },
        [&town](const Vec2& size) {
            using Art::TownAtDuskArt;
            town.SetTexture(TownAtDuskArt::Texture(),
                            Art::VisiblePart({TownAtDuskArt::kWidth, TownAtDuskArt::kHeight}, size));
        });
}

void TutorialStartManager::Start() {
    // The callback captures this, so the screen must still exist when it runs.
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void TutorialStartManager::Initialize() {
    TransitionManager::Instance().FadeIn();
    auto& game = CommonLibrary::GameManager::Instance();
    // Must come before the save below, or the file would lack the flag.
    game.PlayerInfo().SetIsTutorialEnd(true);
    // On disk at once: a run abandoned in the tutorial comes back to the battle.
    game.SaveDataImmediately();
    TutorialManager::CreateInstance();
}

}  // namespace Velmora
