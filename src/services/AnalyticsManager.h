#pragma once
// The analytics senders: fire and forget. Events are kept in a short in-memory journal (tests and the
// simulator read it) and written to the "services" debug log; nothing the game does waits on them.
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

class AnalyticsManager {
public:
    struct Event {
        std::string name;
        std::vector<std::pair<std::string, int>> parameters;
    };
    static constexpr size_t kJournalSize = 256;

    static void SendDisplayResumeBonusEvent() { Send("DisplayResumeBonus"); }
    static void SendResumeBonusMovieCompletedEvent() { Send("ResumeBonusMovieCompleted"); }
    static void SendMovieErrorEvent() { Send("MovieError"); }
    static void SendMovieNotReadyEvent() { Send("MovieNotReady"); }
    static void SendDisplayExpeditionImmediateReturnEvent() { Send("DisplayExpeditionImmediateReturn"); }
    static void SendExpeditionImmediateReturnCompletedEvent() { Send("ExpeditionImmediateReturnMovieCompleted"); }
    static void SendUserDataEvent(std::vector<std::pair<std::string, int>> parameters) {
        Send("UserData", std::move(parameters));
    }
    static void Send(std::string name, std::vector<std::pair<std::string, int>> parameters = {});

    // The most recent events of this run, oldest first.
    static const std::deque<Event>& Journal();
    static int Count(const std::string& name);
};

}  // namespace Velmora
