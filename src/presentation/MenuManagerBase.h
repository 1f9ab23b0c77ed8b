#pragma once
// The base of the menu screens loaded on top of the battle (character list, expeditions, summoning,
// items, suppression …). Over the battle's interface the menu draws in the same interface layer, just
// above it; without it the menu still gets the pointer input the stage provides.
//
// A menu opened from the battle's footer switches the battle's 3D view off once it has loaded; when
// the menu has been unloaded (Close, or anything else that unloads it) the battle switches the view,
// its camera and lights back on by itself. A menu opened from another menu closes the same way and
// leaves the view as it is.
#include <string>

#include "platform/scene/Screen.h"

namespace Velmora {

class MenuManagerBase : public Scene::Screen {
public:
    explicit MenuManagerBase(std::string name) : Scene::Screen(std::move(name)) {}
    void Start() override;
    // Whether this menu shares the battle interface's layer.
    bool DrawsWithBattleUI() const { return drawsWithBattleUI_; }
    // Unloads this screen (its close button); afterwards, when asked, the memory clean-up runs (the
    // character, expedition and suppression lists ask for it).
    void Close(bool requestMemoryClear = false);

private:
    bool drawsWithBattleUI_ = false;
};

}  // namespace Velmora
