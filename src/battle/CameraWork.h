/*
 * Describes one timed step of a skill's camera sequence as a flat record: a type tag, the settings
 * of the different action types side by side, and two small timing checks. CameraWorkExecutor
 * waits out the delay, switches on the tag and reads the fields that belong to it.
 */
#pragma once
// One action of a skill's camera sequence. Which fields an action reads depends on its type.
#include <string>

#include "platform/Math.h"
#include "platform/tween/Ease.h"

namespace CameraWork {

using Velmora::Color;
using Velmora::Vec3;

// The values are fixed; the gaps are part of the numbering.
enum class CameraWorkActionType {
    None = 0,
    CameraMove = 1,
    CameraAimMove = 2,
    CameraZRotate = 3,
    CameraShake = 4,
    CameraFov = 5,
    SetCameraPosAndAim = 6,
    Animation = 21,
    AnimationSpeed = 22,
    TimeScale = 32,
    CameraFilterColor = 41,
    SkillNameUI = 51,
    SkillCutInUI = 52,
    DamageUI = 53,
    Voice = 61,
    Sound = 62,
    Instantiate = 71,
    CharaTransparent = 81,
    ChangeCharaFace = 91,
    AnimationObject = 101,
    SwitchAnimationCamera = 102,
    InstantiateOnAnimation = 103,
};

enum class CameraMoveType { Linear = 0, Circle = 1 };
enum class AnimationCallType { AnimationName = 0, TriggerName = 1 };
enum class VoiceType { NormalAttackVoice = 0, SkillVoice = 1, SpecialSkillVoice = 2 };

struct CameraWork {
    bool isActive = true;
    CameraWorkActionType actionType = CameraWorkActionType::None;
    // Real seconds from the start of the run, not from the previous action, whatever isRealTime
    // says.
    float delayBeforeStart = 0;
    Velmora::Tweening::EaseType easeType = Velmora::Tweening::EaseType::Linear;
    // Picks the clock for the action's duration only: on game time, a duration of 1 at time scale
    // 0.5 takes 2 real seconds.
    bool isRealTime = false;
    bool isImmediate = false;
    // Relative to the focus character; all zeros means the move starts from wherever the camera or
    // aim is at that moment.
    Vec3 cameraFromPos;
    Vec3 cameraToPos;
    CameraMoveType cameraMoveType = CameraMoveType::Linear;
    bool isClockwise = false;
    float duration = 0;
    Vec3 cameraPos;
    Vec3 cameraAimPos;
    float fieldOfView = 60;
    float cameraZAngle = 0;
    float cameraShakeStrength = 0.02f;
    int cameraShakeCountInterval = 1;
    float timeScale = 0;
    Color filterToColor{1, 1, 1, 1};
    AnimationCallType animationCallType = AnimationCallType::AnimationName;
    std::string animationName;
    float animationSpeed = 1;
    VoiceType voiceType = VoiceType::SkillVoice;
    std::string soundData;
    std::string spawnTemplate;
    Vec3 instantiatePos;
    Vec3 instantiateAngle;
    float actionValue = 0;
    std::string textureName;
    std::string nullName;
    std::string cameraPosName;
    std::string cameraAimName;

    bool HasNoDelayBeforeStart() const { return delayBeforeStart == 0; }
    // Tests for exactly zero; isImmediate wins over any duration that is set.
    bool HasNoDuration() const { return duration == 0 || isImmediate; }
};

}  // namespace CameraWork
