/*
 * Plain data for one step of a sequence, which CameraWorkExecutor copies nothing into: it waits
 * out the delay, picks a branch by actionType and reads the fields that branch needs.
 */
#pragma once
// One action of a camera-work sequence. Which fields an action reads depends on its type; the others
// keep their defaults.
#include <memory>
#include <string>

#include "platform/Math.h"
#include "presentation/camerawork/CameraWorkTypes.h"
#include "presentation/camerawork/SoundData.h"
#include "presentation/camerawork/VisualTemplate.h"

namespace CameraWork {

struct CameraWork {
    bool isActive = true;
    CameraWorkActionType actionType = CameraWorkActionType::None;
    // Counted from the start of the run, not from the previous action, and measured in unscaled
    // time whatever isRealTime says.
    float delayBeforeStart = 0;
    EaseType easeType = EaseType::Linear;
    // Chooses the clock of the action's own tween, so a game-time tween follows the time scale.
    bool isRealTime = false;
    bool isImmediate = false;
    // In a move, exactly zero means "start from where the target is now".
    Velmora::Vec3 cameraFromPos;
    Velmora::Vec3 cameraToPos;
    CameraMoveType cameraMoveType = CameraMoveType::Linear;
    bool isClockwise = false;
    float duration = 0;
    Velmora::Vec3 cameraPos;
    Velmora::Vec3 cameraAimPos;
    float fieldOfView = 60;
    float cameraZAngle = 0;
    float cameraShakeStrength = 0.02f;
    int cameraShakeCountInterval = 1;
    float timeScale = 0;
    Velmora::Color filterToColor{1, 1, 1, 1};
    AnimationCallType animationCallType = AnimationCallType::AnimationName;
    std::string animationName;
    float animationSpeed = 1;
    VoiceType voiceType = VoiceType::SkillVoice;
    std::shared_ptr<const SoundData> soundData;
    std::shared_ptr<const VisualTemplate> spawnTemplate;
    Velmora::Vec3 instantiatePos;
    Velmora::Vec3 instantiateAngle;
    float actionValue = 0;
    std::string textureName;
    std::string nullName;
    std::string cameraPosName;
    std::string cameraAimName;

    bool HasNoDelayBeforeStart() const { return delayBeforeStart == 0; }
    // True means the end value is set at once, so isImmediate overrides a non-zero duration.
    bool HasNoDuration() const { return duration == 0 || isImmediate; }
};

}  // namespace CameraWork
