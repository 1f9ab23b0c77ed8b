#pragma once
// Remaining times and durations as the menus show them: "hh:mm:ss", with the days and a point in
// front once a day or longer ("1.02:03:04"). A time already past shows as "00:00:00".
#include <string>

#include "platform/DateTime.h"

namespace Velmora {

std::string TimeSpanText(TimeSpan span);
inline std::string TimeSpanText(int seconds) { return TimeSpanText(TimeSpan::FromSeconds(seconds)); }

}  // namespace Velmora
