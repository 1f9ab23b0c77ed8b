#pragma once
// The interface and battle effects every screen plays: OK and cancel, level-ups, seal releases, belongings,
// a skill charged or reserved, a boss appearing, an enemy defeated. Each is a sound description of its own,
// synthesised once.
#include <string_view>

#include "presentation/sound/SoundData.h"

namespace Velmora {

class SoundEffectManager {
public:
    static SoundEffectManager& Instance();
    SoundEffectManager();

    void PlayOkButtonSound();
    void PlayCancelButtonSound();
    void PlayLvupSound();
    void PlayReleaseSealSound();
    void PlayBelongingsLvupSound();
    void PlaySkillChargedSound();
    void PlaySkillReservedSound();
    void PlayBossAppearedSound();
    void PlayEnemyDefeatedSound();

    // One of the effects above by its sound's name ("ok", "skillReserved" ...); nullptr for another name.
    const SoundData* EffectNamed(std::string_view name) const;

    // A skill's effect by its camera-work clip name ("bell_hit"), synthesised on first use.
    SoundData SkillSound(const std::string& clip, bool isLoop, float localVolume, float localPitch);

private:
    SoundData okButtonSound_;
    SoundData cancelButtonSound_;
    SoundData lvupSound_;
    SoundData releaseSealSound_;
    SoundData belongingsLvupSound_;
    SoundData skillChargedSound_;
    SoundData skillReservedSound_;
    SoundData bossAppearedSound_;
    SoundData enemyDefeatedSound_;
    std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> skillClips_;
};

}  // namespace Velmora
