#pragma once
// The tutorial's first screen ("TutorialStart"), entered from the title on the first run: the town at
// dusk behind the guide's first words. It marks the tutorial as done at once, so that a later start goes
// straight to the battle even if this run is abandoned, and starts the tutorial over it.
#include "platform/scene/Screen.h"

namespace Velmora {

class TutorialStartManager : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "TutorialStart";

    // Registers the screen and gives the header its tutorial answers.
    static void Install();

    TutorialStartManager();
    void Start() override;

private:
    void Initialize();
};

}  // namespace Velmora
