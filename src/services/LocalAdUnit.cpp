/*
 * Carries an ad through its states: Load sets loaded_ after a delay, BeginShow trades it for
 * showing_, and EndShow clears that. Each show therefore needs a new Load. Derived classes hang
 * their per-show work on showOwner_.
 */
#include "services/LocalAdUnit.h"

#include "platform/Runtime.h"
#include "platform/ui/Stage.h"

namespace Velmora {

LocalAdUnit::LocalAdUnit(std::string rootName, int canvasOrder)
    : root_(std::make_unique<UI::Node>(std::move(rootName))) {
    root_->Stretch();
    root_->SetVisible(false);
    UI::Stage::Instance().AddCanvas(*root_, canvasOrder);
}

LocalAdUnit::~LocalAdUnit() {
    // The stage may already be gone when the ad is destroyed.
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

void LocalAdUnit::Load(std::string unitId, std::function<void(bool)> onLoaded) {
    requestedUnit_ = std::move(unitId);
    if (failures_.notReady) return;
    // Starts no second timer; the caller hears loaded_ as it stands on the next frame.
    if (loaded_ || loading_) {
        Runtime::Current().Frames().NextFrame(loadOwner_, [this, onLoaded = std::move(onLoaded)] {
            if (onLoaded) onLoaded(loaded_);
        });
        return;
    }
    loading_ = true;
    Runtime::Current().Frames().Delay(
        loadOwner_, kLoadSeconds,
        [this, onLoaded = std::move(onLoaded)] {
            loading_ = false;
            loaded_ = !failures_.failLoad;
            if (onLoaded) onLoaded(loaded_);
        },
        TimeKind::Real);
}

LocalAdUnit::ShowStart LocalAdUnit::BeginShow(std::function<void()> onFailedToShow) {
    if (!loaded_ || showing_) return ShowStart::None;
    loaded_ = false;  // each ad plays once
    showing_ = true;
    if (failures_.failShow) {
        // showing_ stays true until this callback, so another show in between is refused.
        Runtime::Current().Frames().NextFrame(showOwner_, [this, onFailedToShow = std::move(onFailedToShow)] {
            showing_ = false;
            if (onFailedToShow) onFailedToShow();
        });
        return ShowStart::Failing;
    }
    root_->SetVisible(true);
    return ShowStart::Shown;
}

void LocalAdUnit::EndShow() {
    // Stops the frame callbacks of this show, so none runs on a hidden card.
    showOwner_.CancelAll();
    showing_ = false;
    root_->SetVisible(false);
}

}  // namespace Velmora
