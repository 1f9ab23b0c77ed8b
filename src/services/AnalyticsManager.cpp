/*
 * Writes each analytics event as a line of JSON to a file and keeps the latest ones in memory.
 * Send does both, file first, using a journal that belongs to the current runtime. The journal
 * also remembers whether a write failure has been logged. Journal and Count read only the memory
 * side, so they know nothing of events dropped from it.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {
namespace {

// Per runtime, so every test starts with an empty journal.
struct AnalyticsJournal {
    std::deque<AnalyticsManager::Event> events;
    bool writeFailureLogged = false;
};

std::string EventLine(const AnalyticsManager::Event& event) {
    nlohmann::ordered_json line;
    line["name"] = event.name;
    // parameters refers to a value inside line. Adding another member to line can move its
    // contents, so the parameters are filled in before "time" is added.
    auto& parameters = line["parameters"] = nlohmann::ordered_json::object();
    // A key given twice keeps its last value.
    for (const auto& [key, value] : event.parameters) parameters[key] = value;
    line["time"] = Runtime::Current().Now().ToString();
    return line.dump() + "\n";
}

void AppendToFile(AnalyticsJournal& journal, const std::string& line) {
    const DataDirectory& data = Runtime::Current().Data();
    const std::filesystem::path path = data.PathOf(AnalyticsManager::kFileName);
    std::error_code error;
    std::filesystem::create_directories(data.Root(), error);
    const auto size = std::filesystem::file_size(path, error);
    // The new line is counted in, so the file moves aside before it would pass the limit:
    // 1,048,500 bytes plus a line of 100 is over 1,048,576. For a file that does not exist yet,
    // file_size sets the error and nothing is moved.
    if (!error && size + line.size() > AnalyticsManager::kRotateBytes) {
        // Replaces an earlier rotated file, so at most one old file is kept. If the move fails,
        // the line still goes to the current file.
        std::filesystem::rename(path, data.PathOf(AnalyticsManager::kRotatedFileName), error);
    }
    const auto appended = data.AppendWhole(AnalyticsManager::kFileName, line);
    if (!appended && !journal.writeFailureLogged) {
        journal.writeFailureLogged = true;
        Log::Get("services").warn("analytics events cannot be written: {}", appended.error());
    }
}

}  // namespace

void AnalyticsManager::Send(std::string name, std::vector<std::pair<std::string, int>> parameters) {
    Log::Get("services").debug("analytics event {} ({} parameters)", name, parameters.size());
    auto& journal = Runtime::Current().Singleton<AnalyticsJournal>();
    Event event{std::move(name), std::move(parameters)};
    AppendToFile(journal, EventLine(event));
    // Making room first keeps the journal at 256 events: the 257th pushes out the first.
    if (journal.events.size() == kJournalSize) journal.events.pop_front();
    journal.events.push_back(std::move(event));
}

// The reference is to the live journal, so a later Send changes what it shows.
const std::deque<AnalyticsManager::Event>& AnalyticsManager::Journal() {
    return Runtime::Current().Singleton<AnalyticsJournal>().events;
}

int AnalyticsManager::Count(const std::string& name) {
    const auto& journal = Journal();
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace Velmora
