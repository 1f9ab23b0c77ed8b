#include "presentation/ScreenInitialization.h"

#include "core/GameManager.h"

namespace Velmora {

void ScreenInitialization::Register(const Owner& owner, std::function<void()> initialize) {
    // A screen unloaded before its turn comes is not initialised.
    CommonLibrary::GameManager::Instance().AddInitializedEvent(
        [alive = owner.Token(), initialize = std::move(initialize)] {
            if (!alive.expired()) initialize();
        });
}

}  // namespace Velmora
