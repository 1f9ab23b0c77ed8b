#pragma once
// What every ad of the desktop's local networks shares: a full-screen (or strip) card of our own that
// must be loaded, which takes a moment, before it can be shown once. The network can be told to fail
// its loads, to fail its shows or never to get ready (AdFailures), like a real network on a bad day.
#include <functional>
#include <memory>
#include <string>

#include "platform/Owner.h"
#include "platform/ui/Node.h"
#include "services/AdSettings.h"

namespace Velmora {

class LocalAdUnit {
public:
    static constexpr double kLoadSeconds = 1.0;

    LocalAdUnit(std::string rootName, int canvasOrder);
    virtual ~LocalAdUnit();
    LocalAdUnit(const LocalAdUnit&) = delete;
    LocalAdUnit& operator=(const LocalAdUnit&) = delete;

    void SetFailures(const AdFailures& failures) { failures_ = failures; }
    // Loads the next ad of `unitId`; onLoaded runs on a later frame (never inside the call) with
    // whether it loaded. A network that is not ready never answers.
    void Load(std::string unitId, std::function<void(bool loaded)> onLoaded);
    bool IsLoaded() const { return loaded_; }
    bool IsShowing() const { return showing_; }
    // The unit of the latest load request.
    const std::string& RequestedUnit() const { return requestedUnit_; }
    UI::Node& Root() { return *root_; }

protected:
    enum class ShowStart { None, Failing, Shown };
    // Takes the loaded ad for a show: None when none is loaded or one is on screen. When the network
    // fails its shows (Failing), onFailedToShow runs on the next frame and nothing appears.
    ShowStart BeginShow(std::function<void()> onFailedToShow);
    // The card went away: hides it and returns to not showing.
    void EndShow();

    std::unique_ptr<UI::Node> root_;
    Owner showOwner_;

private:
    AdFailures failures_;
    std::string requestedUnit_;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    Owner loadOwner_;
};

}  // namespace Velmora
