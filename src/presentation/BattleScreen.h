#pragma once
// The battle screen, the home screen that stays loaded under every menu. The battle itself fills it;
// here it shows its sky and sets the header up, and uncovers the screen.
#include "platform/scene/Screen.h"

namespace Velmora {

class BattleScreen : public Scene::Screen {
public:
    static constexpr const char* kSceneName = "Battle";

    BattleScreen();
    void Start() override;

private:
    void Initialize();
};

}  // namespace Velmora
