/*
 * Gives the list and detail screens one shared instance per Runtime.
 */
#include "roster/CharaMenuModel.h"

#include "platform/Runtime.h"

namespace Velmora {

CharaMenuModel& CharaMenuModel::Instance() { return Runtime::Current().Singleton<CharaMenuModel>(); }

}  // namespace Velmora
