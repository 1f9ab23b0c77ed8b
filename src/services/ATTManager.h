#pragma once
// The step in which a platform that asks the player's permission to track would ask it, before the
// ads start. The desktop asks nothing, so the step completes at once.
#include <functional>

namespace Velmora {

class ATTManager {
public:
    static ATTManager& Instance();

    void Initialize(std::function<void()> onCompleted);
};

}  // namespace Velmora
