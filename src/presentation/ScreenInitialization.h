#pragma once
// Every screen initialises through the game state's deferred start callbacks: registered when the
// screen starts, run on a later frame once the save data are loaded.
#include <functional>

#include "platform/Owner.h"

namespace Velmora {

class ScreenInitialization {
public:
    // Runs initialize on the frame after the game state is ready, unless `owner` is gone by then.
    static void Register(const Owner& owner, std::function<void()> initialize);
};

}  // namespace Velmora
