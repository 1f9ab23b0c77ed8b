#pragma once
// The analytics senders: fire and forget. Each event is one JSON line (name, parameters, local time)
// appended to "analytics.jsonl" in the data directory, which moves aside to "analytics.jsonl.1" once it
// has grown past 1 MB; nothing leaves the machine. The latest events are also kept in a short
// in-memory journal (tests and the simulator read it). A file that cannot be written is logged once
// and never stops the game.
#include <cstdint>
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
    static constexpr uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kRotatedFileName = "analytics.jsonl.1";

    static void SendDisplayResumeBonusEvent() { Send("DisplayResumeBonus"); }
    static void SendResumeBonusMovieCompletedEvent() { Send("ResumeBonusMovieCompleted"); }
    static void SendMovieErrorEvent() { Send("MovieError"); }
    static void SendMovieNotReadyEvent() { Send("MovieNotReady"); }
    static void SendOpenPresentBoxEvent() { Send("OpenPresentBox"); }
    static void SendPresentBoxMovieCompletedEvent() { Send("PresentBoxMovieCompleted"); }
    static void SendDisplayShopRefreshEvent() { Send("DisplayShopRefresh"); }
    static void SendShopRefreshMovieCompleted() { Send("ShopRefreshMovieCompleted"); }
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
