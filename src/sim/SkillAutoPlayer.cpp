#include "sim/SkillAutoPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"

namespace Velmora::Sim {

AutoPlayerFeature::Turn SkillAutoPlayer::Step(AutoPlayContext& ctx) {
    // A button is ready when its cool-down count is gone, and not yet reserved when it shows no queue
    // place; tapping a reserved one would take the reservation back.
    for (ButtonWatch& watch : buttons_) {
        if (watch.button == nullptr || watch.alive.expired()) {
            watch.button = nullptr;
            // The overlay may not be there (yet, or any more): look for it again once a second.
            if (ctx.frame % FrameRuntime::kFrameRate != 0) continue;
            UI::Node* button = ctx.ui.Find(watch.name);
            if (button == nullptr) continue;
            watch.button = button;
            watch.coolTimeText = button->Find("CoolTimeText");
            watch.reservationText = button->Find("ReservationText");
            watch.alive = button->Token();
        }
        if (watch.coolTimeText == nullptr || watch.reservationText == nullptr) continue;
        if (watch.coolTimeText->Visible() || watch.reservationText->Visible()) continue;
        if (!watch.button->VisibleInHierarchy() || !watch.button->InteractableInHierarchy()) continue;
        if (ctx.ui.Tap(watch.name)) ++reserved_;
    }
    return Turn::Pass;
}

void SkillAutoPlayer::Report(nlohmann::ordered_json& day) const {
    day["skillsReserved"] = reserved_;
}

}  // namespace Velmora::Sim
