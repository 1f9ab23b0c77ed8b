#pragma once
// The boot screen: the studio mark fades in while the content source of config.toml is readied; when
// the boot animation has ended and the content is ready the game fades out to the title screen.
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
    void GoToTitleWhenReady();

    bool markShown_ = false;
    bool contentReady_ = false;
    bool leaving_ = false;
};

}  // namespace Velmora
