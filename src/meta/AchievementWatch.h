#pragma once
// The watches that run for the whole game once its state has started: the header's badge on the
// achievement button while a reward waits to be claimed, and the owned character counts reported to the
// achievements whenever they grow (whichever feature added the character).
#include "platform/Owner.h"

namespace Velmora {

class AchievementWatch {
public:
    static AchievementWatch& Instance();
    // Listens for the game state's start; once per run, from StartGame. A state already running (one a
    // caller set up before starting the game) is followed at once.
    static void Install();

private:
    void Start();

    bool started_ = false;
    Owner owner_;
};

}  // namespace Velmora
