#pragma once
// The battle screen's part of the lifecycle, installed by the screen when it starts (outside
// suppression battles): the login-bonus and resume-reward watchers, the play-minute counter with the
// user-data event, and the experience-up timer in the header. All of it stops with the screen.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/FrameRuntime.h"
#include "platform/Owner.h"

namespace Velmora {

class BattleLifecycle {
public:
    // Opens the login-bonus pop-up; onClosed must run once it has been closed.
    using LoginBonusOpener = std::function<void(std::function<void()> onClosed)>;

    static BattleLifecycle& Instance();

    // The login-bonus feature installs its pop-up here; without one a due login bonus is dropped.
    void SetLoginBonusOpener(LoginBonusOpener opener) { loginBonusOpener_ = std::move(opener); }
    // Whether the 3D battle view is on (no menu screen over the battle); on until the battle says.
    void SetBattleViewQuery(std::function<bool()> query) { isBattleViewOn_ = std::move(query); }
    bool IsBattleViewOn() const { return !isBattleViewOn_ || isBattleViewOn_(); }

    // Tells the lifecycle where the fight stands while this screen runs: the enemy's hit points and the
    // cool-downs for the pause, the enemy's pay for the resume reward, and whether the 3D view is on.
    void ConnectBattleState(const Owner& screen);
    // Login bonus first, then the resume reward once no login-bonus pop-up is open.
    void InstallResumeRewardWatchers(const Owner& screen);
    // The play-minute counter, the experience-up display and the user-data event.
    void InstallPeriodicTasks(const Owner& screen);

    bool IsLoginBonusPopupOpen() const { return isLoginBonusPopupOpen_; }

    // One frame of the watchers (public for the screen's own ordering).
    void UpdateResumeReward();

private:
    void PayResumeReward(int minutes);
    void UpdateExpUpDisplay();

    LoginBonusOpener loginBonusOpener_;
    std::function<bool()> isBattleViewOn_;
    bool isLoginBonusPopupOpen_ = false;
    int expUpShown_ = -1;  // -1: not yet decided on this screen
    // The rest time last written, so it is written out only when its second changes.
    int64_t expUpRestSeconds_ = -1;
    std::string expUpRestText_;
    // Across reloads of the battle screen: the user-data event goes at most once an hour.
    ThrottleFirst userDataThrottle_{60 * 60};
};

}  // namespace Velmora
