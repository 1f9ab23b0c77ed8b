#pragma once
// The boot screen: the studio mark fades in; when the boot animation ends the game fades out to the
// title screen.
#include "platform/scene/Screen.h"

namespace Velmora {

class BootManager : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "Boot";
    static constexpr double kHoldSeconds = 0.8;

    BootManager();
    void Start() override;

private:
    void Initialize();
};

}  // namespace Velmora
