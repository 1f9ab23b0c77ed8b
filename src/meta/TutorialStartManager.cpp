/*
 * Builds a layered dusk town as a screen and launches the tutorial over it. Install hands the
 * scene manager a factory under the screen's name; the constructor then adds the layers from back
 * to front, and Start passes Initialize to ScreenInitialization as a callback. Initialize asks for
 * the fade-in, stores the finished flag, and only then creates the tutorial.
 */
#include "meta/TutorialStartManager.h"

#include <memory>

#include "core/GameManager.h"
#include "meta/TutorialManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "presentation/HeaderManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

// Neither lambda captures anything, so both stay valid however long the managers keep them. The
// header's query asks TutorialManager afresh at each call instead of fixing an answer now.
void TutorialStartManager::Install() {
    Scene::SceneManager::Instance().Register(kSceneName, [] { return std::make_unique<TutorialStartManager>(); });
    HeaderManager::Instance().SetTutorialRunningQuery([] { return TutorialManager::IsValid(); });
}

TutorialStartManager::TutorialStartManager() : Scene::Screen(kSceneName) {
    Root().Stretch();
    // Evening over the town: the sky fading into mist, rooftops, and lit windows.
    auto& sky = Root().Add<UI::Image>("Sky");
    sky.Stretch();
    sky.SetGradient(Color::Rgb(0x2a2450), Color::Rgb(0xd98a6a));
    sky.SetRaycastTarget(true);
    auto& moon = sky.Add<UI::Image>("Moon", Color::Rgb(0xfff1c8, 0.9f));
    moon.Place({0.75f, 0.16f}, {0, 0}, {110, 110});
    // Half of the 110 side, which rounds the square into a disc.
    moon.SetCornerRadius(55);
    auto& town = Root().Add<UI::Node>("Town");
    town.SetAnchors({0, 1}, {1, 1});
    town.SetPivot({0.5f, 1});
    town.SetSize({0, 560});
    town.SetPosition({0, -240});  // the street below the rooftops
    struct House {
        float x, w, h;
    };
    // x is the offset of the house's middle from the town's middle: the first house spans -385 to
    // -215.
    constexpr House houses[] = {{-300, 170, 300}, {-150, 140, 380}, {-10, 180, 260}, {150, 130, 420}, {290, 180, 330}};
    int index = 0;
    for (const House& h : houses) {
        auto& house = town.Add<UI::Image>("House");
        house.Place({0.5f, 1}, {h.x, 0}, {h.w, h.h});
        // With the pivot at the bottom middle, houses of different heights share one ground line.
        house.SetPivot({0.5f, 1});
        // Each house its own plaster under a tiled roof.
        constexpr Color walls[] = {Color::Rgb(0x6a5070), Color::Rgb(0x5a4a6e), Color::Rgb(0x705a5e),
                                   Color::Rgb(0x5e506a), Color::Rgb(0x68526a)};
        house.SetGradient(walls[index % 5], Color::Rgb(0x2a2034));
        auto& roof = house.Add<UI::Image>("Roof");
        // Turned by 45 degrees, the square becomes a diamond whose upper corner shows as a gable.
        // A house 170 wide gets a side of 102, about 144 from corner to corner.
        roof.Place({0.5f, 0}, {0, -36}, {h.w * 0.6f, h.w * 0.6f});
        roof.SetGradient(Color::Rgb(0x8a3a3a), Color::Rgb(0x5a2430));
        roof.SetRotation(45);
        for (int w = 0; w < 2; ++w) {
            auto& window = house.Add<UI::Image>("Window");
            // The two windows sit at a fifth of the width either side of the middle, at 60, 110 or
            // 160. House 2 gets 160 and 60, so the pair is never level.
            window.Place({0.5f, 0},
                         {(w == 0 ? -1.0f : 1.0f) * h.w * 0.2f, 60.0f + 50.0f * static_cast<float>((index + w) % 3)},
                         {30, 38});
            window.SetGradient(Color::Rgb(0xffe08a), Color::Rgb(0xf0a040));
            window.SetCornerRadius(6);
        }
        ++index;
    }
    // The cobbled street the mist rolls over.
    auto& street = Root().Add<UI::Image>("Street");
    street.SetAnchors({0, 1}, {1, 1});
    street.SetPivot({0.5f, 1});
    street.SetSize({0, 240});
    street.SetGradient(Color::Rgb(0x4a3a52), Color::Rgb(0x2a2034));
    for (int i = 0; i < 6; ++i) {
        auto& lamp = street.Add<UI::Image>("Lamp", Color::Rgb(0xffd27a, 0.8f));
        lamp.Place({0.1f + 0.16f * static_cast<float>(i), 0}, {0, 30.0f + 14.0f * static_cast<float>(i % 2)}, {16, 16});
        lamp.SetCornerRadius(8);
    }
    auto& mist = Root().Add<UI::Image>("Mist");
    mist.SetAnchors({0, 1}, {1, 1});
    mist.SetPivot({0.5f, 1});
    mist.SetSize({0, 520});
    // Both ends share one colour and only the opacity changes. At 520 tall, the mist reaches 280
    // above the 240 of street.
    mist.SetGradient(Color::Rgb(0xd8d4e8, 0), Color::Rgb(0xd8d4e8, 0.6f));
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
