#pragma once
// Plays a skill's camera sequence on the battle camera rig: every action on its own real-time delay,
// camera moves and arcs around the focus character, roll, shake, field of view, the colour filter,
// the time scale, and the cues the battle screen answers (skill name, cut-in, damage, voice,
// transparency, face). The run ends `cameraWorkLength` real seconds after it starts.
#include <functional>
#include <string>

#include "battle/BattleCameraController.h"
#include "battle/CameraWorkObject.h"
#include "platform/Owner.h"

namespace CameraWork {

class CameraWorkExecutor : public Velmora::Owner {
public:
    // The character a run is played on.
    struct Focus {
        Vec3 position;
        Vec3 forward{0, 0, 1};
    };

    explicit CameraWorkExecutor(BattleCameraController& rig) : rig_(rig) {}
    // A run cut short (the battle screen going away mid-sequence) must not leave the game slowed.
    ~CameraWorkExecutor();
    CameraWorkExecutor(const CameraWorkExecutor&) = delete;
    CameraWorkExecutor& operator=(const CameraWorkExecutor&) = delete;
    bool IsRunning() const { return runs_ > 0; }

    // Each hook is optional: an action whose hook is unset does nothing.
    std::function<void()> ShowSkillNameUI;
    std::function<void()> ShowSkillCutInUI;
    std::function<void()> ShowDamageUI;
    std::function<void(VoiceType)> PlayCharaVoice;
    std::function<void(float alpha, float duration, bool isRealtime)> SetCharaTransparentAction;
    std::function<void(const std::string&)> ChangeCharaFaceAction;
    // The focus character's animator: a state by name, or a trigger; and its speed.
    std::function<void(const std::string&, AnimationCallType)> PlayFocusAnimation;
    std::function<void(float)> SetFocusAnimationSpeed;

    void Execute(Focus focus, const CameraWorkObject& cameraWorkObject, std::function<void()> onCompleted);

    // Where a vector relative to the focus lies in the world.
    Vec3 RelativeToFocus(Vec3 v) const;

private:
    void Reset();
    void Perform(const CameraWork& action);
    void Move(const CameraWork& action, Vec3& target);

    BattleCameraController& rig_;
    Focus focus_;
    int runs_ = 0;
};

}  // namespace CameraWork
