#pragma once
// The base of the menu screens loaded on top of the battle (character list, expeditions, summoning,
// items, suppression …). Over the battle's interface the menu draws in the same interface layer, just
// above it; without it the menu still gets the pointer input the stage provides.
#include <string>

#include "platform/scene/Screen.h"

namespace Velmora {

class MenuManagerBase : public Scene::Screen {
public:
    explicit MenuManagerBase(std::string name) : Scene::Screen(std::move(name)) {}
    void Start() override;
    // Whether this menu shares the battle interface's layer.
    bool DrawsWithBattleUI() const { return drawsWithBattleUI_; }

private:
    bool drawsWithBattleUI_ = false;
};

}  // namespace Velmora
