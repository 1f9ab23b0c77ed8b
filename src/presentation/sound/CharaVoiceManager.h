#pragma once
// Characters' voices: each battle character has a few utterances of each voice type (attack shouts, skill
// calls, spell-card calls) in a speaking voice of her own, and one of them is picked at random each time.
#include <string>
#include <vector>

#include "presentation/camerawork/CameraWorkTypes.h"
#include "presentation/sound/SoundData.h"

namespace Velmora {

struct CharaVoiceData {
    std::vector<SoundData> normalAttackVoiceArray;
    std::vector<SoundData> skillVoiceArray;
    std::vector<SoundData> specialSkillVoiceArray;

    const SoundData& NormalAttackVoice() const { return GetRandomVoice(normalAttackVoiceArray); }
    const SoundData& SkillVoice() const { return GetRandomVoice(skillVoiceArray); }
    const SoundData& SpecialSkillVoice() const { return GetRandomVoice(specialSkillVoiceArray); }
    // The entry at an index drawn uniformly from the game's random source.
    static const SoundData& GetRandomVoice(const std::vector<SoundData>& array);
};

class CharaVoiceManager {
public:
    static CharaVoiceManager& Instance();

    void PlayCharaVoice(const CharaVoiceData& voiceData, CameraWork::VoiceType voiceType);
    // The voices of the battle character with that resource name, synthesised on first use.
    const CharaVoiceData& VoiceOf(const std::string& resourceName);

private:
    std::vector<std::pair<std::string, CharaVoiceData>> voices_;
};

}  // namespace Velmora
