#pragma once
// The title screen: the game's logo over the chosen title variant's backdrop and the start button, which (clicks closer
// than 1 s apart ignored) fades out to the battle, or to the tutorial on the first run. Until the tutorial is finished
// a restore button brings a cloud backup onto this device.
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
    // Shows a title variant's picture behind everything else and its music's name.
    void ShowVariant(int titleId);
    // Shows the part of the variant's picture that fits the screen's shape.
    void FitBackground();

    int variantShown_ = 0;
    UI::Image* background_ = nullptr;
    UI::Text* bgmText_ = nullptr;
    Vec2 pictureSize_;
    Vec2 screenSize_;
};

}  // namespace Velmora
