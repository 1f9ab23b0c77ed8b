#pragma once
// The boss's entrance before a suppression fight ("SuppressionReady"): warning bands sweep in, the
// alarm, the boss's emblem and its name slam onto the screen with its level and time limit; then the
// battle screen comes on in suppression mode.
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"

namespace Velmora {

class SuppressionReadyManager : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "SuppressionReady";
    static constexpr double kIntroSeconds = 3.4;

    SuppressionReadyManager();
    void Start() override;
    void Initialize();

private:
    void PlayIntro();

    UI::Image* picture_ = nullptr;  // the boss's picture inside its rim
};

}  // namespace Velmora
