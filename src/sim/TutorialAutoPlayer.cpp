#include "sim/TutorialAutoPlayer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameManager.h"
#include "meta/TutorialManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/ui/Button.h"
#include "presentation/PopupManager.h"

namespace Velmora::Sim {
namespace {

constexpr int kLookInterval = 3;  // frames between two looks: a player's pace, well under the taps' gates
constexpr const char* kPopups = "PopupManager/PopupHolder/";
constexpr const char* kAchievementRows =
    "PopupManager/PopupHolder/AchievementPopupController/Window/Content/AchievementList/Content";

}  // namespace

AutoPlayerFeature::Turn TutorialAutoPlayer::Step(AutoPlayContext& ctx) {
    if (!TutorialManager::IsValid()) {
        // Once set, the flag stays set. It needs the player's record as well, since an inactive
        // tutorial may also be one that has not begun.
        if (!finished_ && CommonLibrary::GameManager::Instance().PlayerInfo().IsTutorialEnd()) finished_ = true;
        return Turn::Pass;
    }
    if (ctx.frame % kLookInterval == 0) Move(ctx);
    return Turn::Busy;
}

void TutorialAutoPlayer::Move(AutoPlayContext& ctx) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    auto tap = [&](const std::string& path) {
        if (ctx.ui.Tap(path)) ++moves_;
    };
    // A greeting of the first battle (the login calendar, the resume reward) may open with the guide:
    // it is closed when it can be reached, and whatever opened over it (the calendar's gift) before it,
    // from the top. While the guide's message covers them, the guide goes on first.
    for (const char* greeting : {"LoginBonusPopupController", "GetResumeRewardPopupController"}) {
        if (!ctx.ui.IsVisible(std::string(kPopups) + greeting)) continue;
        const auto& popups = PopupManager::Instance().ActivePopups();
        if (!popups.empty() && ctx.ui.Tap(std::string(kPopups) + popups.back()->Name() + "/Window/CloseButton")) {
            ++moves_;
            return;
        }
        break;
    }
    if (const UI::Button* button = tutorial->WaitingButton()) {
        tap(button->Name());
        return;
    }
    if (!tutorial->IsWaitingForUserOperation()) {
        tap("TutorialManager/Body/TapArea");
        return;
    }
    const std::string& event = tutorial->WaitingEventName();
    if (event == "LvUpDone") {
        tap("BattleCharaButton1/LvGroup/LvUpButton");
    } else if (event == "ShotDone") {
        tap("Chara1SkillButton");
    } else if (event == "SpellCardDone") {
        tap("Chara1SpecialSkillButton");
    } else if (event == "AchievementObtained") {
        const UI::Node* rows = ctx.ui.Find(kAchievementRows);
        if (rows == nullptr) return;
        for (const auto& row : rows->Children()) {
            const UI::Node* stamp = row->Find("AchievedStamp");
            if (stamp != nullptr && stamp->Visible()) {
                tap(std::string(kAchievementRows) + "/" + row->Name());
                return;
            }
        }
    }
    // The other events come from the battle: the player watches.
}

void TutorialAutoPlayer::Report(nlohmann::ordered_json& day) const {
    day["tutorialMoves"] = moves_;
    day["tutorialEnded"] = finished_;
}

}  // namespace Velmora::Sim
