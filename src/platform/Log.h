#pragma once
// The debug log: one spdlog logger per subsystem ("core", "master", "battle", ...), all writing to
// stderr (warnings and above unless VELMORA_LOG=debug) and to a small in-memory ring the tests read.
#include <spdlog/spdlog.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Log {

spdlog::logger& Get(std::string_view subsystem);
// The most recent messages (text only, no prefix), oldest first.
std::vector<std::string> Recent();
void ClearRecent();
// The text as the terminal shows it: rich-text tags (<color=…>, <size=…>, <b>, <i> and their ends)
// taken out, everything else as it is.
std::string WithoutMarkup(std::string_view text);

}  // namespace Velmora::Log
