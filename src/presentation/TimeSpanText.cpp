/*
 * Turns a time span into clock text by cutting it to whole seconds and splitting those.
 */
#include "presentation/TimeSpanText.h"

#include <fmt/format.h>

namespace Velmora {

std::string TimeSpanText(TimeSpan span) {
    // Fractions are dropped, so 59.9 s shows as 00:00:59.
    const int64_t total = span.Ticks() > 0 ? span.Ticks() / TimeSpan::kTicksPerSecond : 0;
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    if (days > 0) return fmt::format("{}.{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace Velmora
