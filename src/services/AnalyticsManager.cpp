#include "services/AnalyticsManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {
namespace {

// Per runtime, so every test starts with an empty journal.
struct AnalyticsJournal {
    std::deque<AnalyticsManager::Event> events;
};

}  // namespace

void AnalyticsManager::Send(std::string name, std::vector<std::pair<std::string, int>> parameters) {
    Log::Get("services").debug("analytics event {} ({} parameters)", name, parameters.size());
    auto& journal = Runtime::Current().Singleton<AnalyticsJournal>().events;
    if (journal.size() == kJournalSize) journal.pop_front();
    journal.push_back({std::move(name), std::move(parameters)});
}

const std::deque<AnalyticsManager::Event>& AnalyticsManager::Journal() {
    return Runtime::Current().Singleton<AnalyticsJournal>().events;
}

int AnalyticsManager::Count(const std::string& name) {
    const auto& journal = Journal();
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace Velmora
