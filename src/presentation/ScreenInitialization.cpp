#include "presentation/ScreenInitialization.h"

#include "platform/Runtime.h"

namespace Velmora {

void ScreenInitialization::Register(const Owner& owner, std::function<void()> initialize) {
    Runtime::Current().Frames().NextFrame(owner, std::move(initialize));
}

}  // namespace Velmora
