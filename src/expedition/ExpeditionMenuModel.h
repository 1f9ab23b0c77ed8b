#pragma once
// The expedition menus' shared state: the place chosen on the list, the remaining time the place
// screen shows, and what the list does when the place screen closes.
#include <functional>

#include "core/Define.h"
#include "platform/DateTime.h"

namespace Velmora {

class ExpeditionMenuModel {
public:
    static ExpeditionMenuModel& Instance();

    int SelectingPlaceId() const { return CommonLibrary::Define::GetXor(selectingPlaceId_); }
    void SetSelectingPlaceId(int placeId) { selectingPlaceId_ = CommonLibrary::Define::GetXor(placeId); }

    TimeSpan ExpeditionRestTime() const { return expeditionRestTime_; }
    // Tells the observer when the value changes.
    void SetExpeditionRestTime(TimeSpan rest) {
        if (rest == expeditionRestTime_) return;
        expeditionRestTime_ = rest;
        if (onRestTimeChanged_) onRestTimeChanged_(rest);
    }
    void SetOnExpeditionRestTimeChanged(std::function<void(TimeSpan)> onChanged) {
        onRestTimeChanged_ = std::move(onChanged);
    }

    std::function<void()> OnExpeditionInfoClosed;

private:
    int selectingPlaceId_ = CommonLibrary::Define::GetXor(1);
    TimeSpan expeditionRestTime_;
    std::function<void(TimeSpan)> onRestTimeChanged_;
};

}  // namespace Velmora
