/*
 * Fetches the shared menu model from the current Runtime's singleton store.
 */
#include "expedition/ExpeditionMenuModel.h"

#include "platform/Runtime.h"

namespace Velmora {

ExpeditionMenuModel& ExpeditionMenuModel::Instance() { return Runtime::Current().Singleton<ExpeditionMenuModel>(); }

}  // namespace Velmora
