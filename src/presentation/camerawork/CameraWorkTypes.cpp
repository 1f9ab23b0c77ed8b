/*
 * Translates between the names used in sequence files and the enumerators behind them. One
 * constant table per enumeration holds the pairs, and the FromName functions search them through
 * the shared Lookup. ToName walks the action table the other way, so reading and error messages
 * use the same spelling.
 */
#include "presentation/camerawork/CameraWorkTypes.h"

#include <array>
#include <utility>

namespace CameraWork {
namespace {

// A linear search with exact, case-sensitive comparison. An unknown name gives nullopt, not a
// fallback enumerator, so the caller can report it.
template <class E, size_t N>
std::optional<E> Lookup(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
    for (const auto& [n, value] : table) {
        if (n == name) return value;
    }
    return std::nullopt;
}

using A = CameraWorkActionType;
// The count is part of the type and must follow the rows. Too small a count does not compile, but
// one too large adds rows with an empty name, which an empty text would then match.
constexpr std::array<std::pair<std::string_view, A>, 22> kActions{{
    {"None", A::None},
    {"CameraMove", A::CameraMove},
    {"CameraAimMove", A::CameraAimMove},
    {"CameraZRotate", A::CameraZRotate},
    {"CameraShake", A::CameraShake},
    {"CameraFov", A::CameraFov},
    {"SetCameraPosAndAim", A::SetCameraPosAndAim},
    {"Animation", A::Animation},
    {"AnimationSpeed", A::AnimationSpeed},
    {"TimeScale", A::TimeScale},
    {"CameraFilterColor", A::CameraFilterColor},
    {"SkillNameUI", A::SkillNameUI},
    {"SkillCutInUI", A::SkillCutInUI},
    {"DamageUI", A::DamageUI},
    {"Voice", A::Voice},
    {"Sound", A::Sound},
    {"Instantiate", A::Instantiate},
    {"CharaTransparent", A::CharaTransparent},
    {"ChangeCharaFace", A::ChangeCharaFace},
    {"AnimationObject", A::AnimationObject},
    {"SwitchAnimationCamera", A::SwitchAnimationCamera},
    {"InstantiateOnAnimation", A::InstantiateOnAnimation},
}};

constexpr std::array<std::pair<std::string_view, EaseType>, 4> kEases{{
    {"Linear", EaseType::Linear},
    {"EaseIn", EaseType::EaseIn},
    {"EaseOut", EaseType::EaseOut},
    {"EaseInOut", EaseType::EaseInOut},
}};

// "Linear" is an ease as well; separate tables let the same word mean a different enumerator
// depending on the field being read.
constexpr std::array<std::pair<std::string_view, CameraMoveType>, 2> kMoves{{
    {"Linear", CameraMoveType::Linear},
    {"Circle", CameraMoveType::Circle},
}};

constexpr std::array<std::pair<std::string_view, AnimationCallType>, 2> kCalls{{
    {"AnimationName", AnimationCallType::AnimationName},
    {"TriggerName", AnimationCallType::TriggerName},
}};

constexpr std::array<std::pair<std::string_view, VoiceType>, 3> kVoices{{
    {"NormalAttackVoice", VoiceType::NormalAttackVoice},
    {"SkillVoice", VoiceType::SkillVoice},
    {"SpecialSkillVoice", VoiceType::SpecialSkillVoice},
}};

}  // namespace

// The returned view points into a string literal, so it stays valid for the whole program. A value
// without a row is reported as "None", the same text as the real None entry.
std::string_view ToName(CameraWorkActionType type) {
    for (const auto& [name, value] : kActions) {
        if (value == type) return name;
    }
    return "None";
}

std::optional<CameraWorkActionType> ActionTypeFromName(std::string_view name) { return Lookup(kActions, name); }
std::optional<EaseType> EaseTypeFromName(std::string_view name) { return Lookup(kEases, name); }
std::optional<CameraMoveType> MoveTypeFromName(std::string_view name) { return Lookup(kMoves, name); }
std::optional<AnimationCallType> AnimationCallTypeFromName(std::string_view name) { return Lookup(kCalls, name); }
std::optional<VoiceType> VoiceTypeFromName(std::string_view name) { return Lookup(kVoices, name); }

}  // namespace CameraWork
