#pragma once
// The title screen: the game's logo over the chosen title variant's backdrop and the start button, which (clicks closer
// than 1 s apart ignored) fades out to the battle, or to the tutorial on the first run. Until the tutorial is finished
// a restore button brings a cloud backup onto this device.
#include "platform/scene/Screen.h"

namespace Velmora {

class TitleManager : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "Title";
    static constexpr double kStartButtonGate = 1.0;

    TitleManager();
    void Start() override;

private:
    void Initialize();
    void OnStartButtonClicked();
    void OnRestoreButtonClicked();
    // Builds the backdrop of a title variant behind everything else.
    void ShowVariant(int titleId);

    int variantShown_ = 0;
};

}  // namespace Velmora
