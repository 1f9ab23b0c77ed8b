#include "sim/AchievementAutoPlayer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/GameManager.h"
#include "meta/AchievementManager.h"
#include "meta/AchievementPopupController.h"
#include "meta/GetRewardPopupController.h"
#include "meta/LoginBonusPopupController.h"
#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/PopupManager.h"

namespace Velmora::Sim {
namespace {

constexpr int64_t kLookInterval = 6;
// A player glances at the badge now and then, not every moment.
constexpr int64_t kListInterval = 20 * FrameRuntime::kFrameRate;
// A flow that has not ended by then is given up, closing what is open.
constexpr int64_t kGiveUpFrames = 30 * FrameRuntime::kFrameRate;

constexpr const char* kHolder = "PopupManager/PopupHolder/";
constexpr const char* kStarButton = "HeaderManager/Header/CounterRow/AchievementButton";

PopupControllerBase* Top() {
    auto popups = PopupManager::Instance().ActivePopups();
    return popups.empty() ? nullptr : popups.back();
}

bool TapClose(UiAutomation& ui, const PopupControllerBase& popup) {
    return static_cast<bool>(ui.Tap(fmt::format("{}{}/Window/CloseButton", kHolder, popup.Name())));
}

enum class Look { Gone, Wait, Ready };

// The pop-up on top, once it can be acted on: a fading one is waited for, and a reward pop-up is
// closed first (the player has seen what came).
Look LookAtTop(UiAutomation& ui, PopupControllerBase*& top) {
    top = Top();
    if (top == nullptr) return Look::Gone;
    if (top->IsHiding()) return Look::Wait;
    if (dynamic_cast<GetRewardPopupController*>(top) != nullptr) {
        TapClose(ui, *top);
        return Look::Wait;
    }
    return Look::Ready;
}

}  // namespace

AutoPlayerFeature::Turn AchievementAutoPlayer::Step(AutoPlayContext& ctx) {
    if (ctx.frame % kLookInterval != 0) return state_ == State::Idle ? Turn::Pass : Turn::Busy;
    if (state_ != State::Idle && ctx.frame - startedAt_ > kGiveUpFrames) {
        // Something kept the flow from ending: close whatever is on top and let go.
        if (PopupControllerBase* top = Top(); top != nullptr && !top->IsHiding()) TapClose(ctx.ui, *top);
        return Finish();
    }
    switch (state_) {
        case State::Idle: return Idle(ctx);
        case State::LoginBonus: return LoginBonus(ctx);
        case State::List: return List(ctx);
    }
    return Turn::Pass;
}

AutoPlayerFeature::Turn AchievementAutoPlayer::Idle(AutoPlayContext& ctx) {
    if (auto* login = dynamic_cast<LoginBonusPopupController*>(Top()); login != nullptr && !login->IsHiding()) {
        state_ = State::LoginBonus;
        startedAt_ = ctx.frame;
        return Turn::Busy;
    }
    if (!ctx.IdleOnBattle() || ctx.frame - lastListAt_ < kListInterval) return Turn::Pass;
    // The badge on ★ is what the player sees; the manager answers the same question.
    if (!CommonLibrary::AchievementManager::Instance().HasUnObtainedAchievement()) return Turn::Pass;
    if (!ctx.ui.IsVisible(std::string(kStarButton) + "/AchievementBadge")) return Turn::Pass;
    if (!ctx.ui.Tap(kStarButton)) return Turn::Pass;
    lastListAt_ = ctx.frame;
    state_ = State::List;
    startedAt_ = ctx.frame;
    return Turn::Busy;
}

AutoPlayerFeature::Turn AchievementAutoPlayer::LoginBonus(AutoPlayContext& ctx) {
    PopupControllerBase* top = nullptr;
    if (const Look look = LookAtTop(ctx.ui, top); look != Look::Ready) return look == Look::Gone ? Finish() : Turn::Busy;
    if (dynamic_cast<LoginBonusPopupController*>(top) == nullptr) return Finish();  // something else came up
    // The close button shows once the gift's pop-up has come up.
    if (TapClose(ctx.ui, *top)) {
        ++loginBonuses_;
        return Finish();
    }
    return Turn::Busy;
}

AutoPlayerFeature::Turn AchievementAutoPlayer::List(AutoPlayContext& ctx) {
    PopupControllerBase* top = nullptr;
    if (const Look look = LookAtTop(ctx.ui, top); look != Look::Ready) return look == Look::Gone ? Finish() : Turn::Busy;
    auto* list = dynamic_cast<AchievementPopupController*>(top);
    if (list == nullptr) return Finish();
    // Reached rows come first; tap the first one whose stamp says so and that the list shows.
    const std::string rows = fmt::format("{}{}/Window/Content/AchievementList/Content/", kHolder, list->Name());
    for (const auto& row : list->List().Content().Children()) {
        if (row->IsDestroyed()) continue;
        const std::string path = rows + row->Name();
        if (!ctx.ui.IsVisible(path + "/AchievedStamp")) continue;
        if (ctx.ui.Tap(path)) {
            ++claimed_;
            return Turn::Busy;
        }
        break;  // below the visible part: the list comes back sorted the next time it opens
    }
    // Nothing more to claim here; the close is refused while the show animation plays, and tried again.
    TapClose(ctx.ui, *list);
    return Turn::Busy;
}

AutoPlayerFeature::Turn AchievementAutoPlayer::Finish() {
    state_ = State::Idle;
    return Turn::Pass;
}

void AchievementAutoPlayer::Report(nlohmann::ordered_json& day) const {
    // From the save's records: what has been reached and claimed so far.
    int reached = 0, obtained = 0;
    for (const auto& info : CommonLibrary::GameManager::Instance().AchievedInfoList()) {
        ++reached;
        obtained += info.IsObtained() ? 1 : 0;
    }
    day["achievementsReached"] = reached;
    day["achievementsClaimed"] = obtained;
    day["achievementTaps"] = claimed_;
    day["loginBonusesClosed"] = loginBonuses_;
}

}  // namespace Velmora::Sim
