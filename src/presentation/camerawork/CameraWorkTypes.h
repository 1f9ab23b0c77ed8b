#pragma once
// The enumerations of camera-work sequences. The numbers are the ones the sequence data stores; the
// gaps in the action numbering are part of it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tween/Ease.h"

namespace CameraWork {

using EaseType = Velmora::Tweening::EaseType;

enum class CameraWorkActionType : int32_t {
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

enum class CameraMoveType : int32_t { Linear = 0, Circle = 1 };
enum class AnimationCallType : int32_t { AnimationName = 0, TriggerName = 1 };
enum class VoiceType : int32_t { NormalAttackVoice = 0, SkillVoice = 1, SpecialSkillVoice = 2 };

// Names as the content files spell them, and back.
std::string_view ToName(CameraWorkActionType type);
std::optional<CameraWorkActionType> ActionTypeFromName(std::string_view name);
std::optional<EaseType> EaseTypeFromName(std::string_view name);
std::optional<CameraMoveType> MoveTypeFromName(std::string_view name);
std::optional<AnimationCallType> AnimationCallTypeFromName(std::string_view name);
std::optional<VoiceType> VoiceTypeFromName(std::string_view name);

}  // namespace CameraWork
