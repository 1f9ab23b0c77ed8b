/*
 * Fetches the bus from the current Runtime on each call.
 */
#include "platform/MessageBus.h"

#include "platform/Runtime.h"

namespace Velmora {

MessageBus& MessageBus::Instance() { return Runtime::Current().Singleton<MessageBus>(); }

}  // namespace Velmora
