/*
 * Runs the completion callback synchronously, before Initialize returns; an empty callback is
 * skipped.
 */
#include "services/ATTManager.h"

#include "platform/Runtime.h"

namespace Velmora {

ATTManager& ATTManager::Instance() { return Runtime::Current().Singleton<ATTManager>(); }

void ATTManager::Initialize(std::function<void()> onCompleted) {
    if (onCompleted) onCompleted();
}

}  // namespace Velmora
