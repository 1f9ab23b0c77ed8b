#pragma once
// A character's scripted skill presentation: cues at fixed real-time offsets from the start, and the
// sequence's length. The cue numbers are those of the camera-work actions.
#include <string>
#include <vector>

namespace Velmora {

enum class SkillCueType {
    SkillNameUI = 51,
    SkillCutInUI = 52,
    DamageUI = 53,
    Voice = 61,
    CharaTransparent = 81,
    ChangeCharaFace = 91,
};

struct SkillCue {
    float delayBeforeStart = 0;
    SkillCueType actionType = SkillCueType::DamageUI;
    float actionValue = 0;    // opacity for CharaTransparent
    std::string textureName;  // face for ChangeCharaFace
};

struct SkillSequence {
    float cameraWorkLength = 0;
    std::vector<SkillCue> cues;  // in time order
};

}  // namespace Velmora
