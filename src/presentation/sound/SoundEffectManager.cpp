/*
 * Builds the named effects once, in the constructor, and passes them to SoundManager when a Play
 * method is called. Effect pairs a synthesised clip with its volume, while SkillSound makes clips
 * on demand and keeps them in skillClips_. Both synthesise under a LengthsOnly guard, so an output
 * that plays no samples gets silent clips of the same length.
 */
#include "presentation/sound/SoundEffectManager.h"

#include "platform/Runtime.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSynth.h"

namespace Velmora {
namespace {

// Where nothing is heard (headless), a sound needs only its length.
bool LengthsAlone() { return !Runtime::Current().Platform().Audio().PlaysSamples(); }

// The name picks the recipe in InterfaceEffect and is also what EffectNamed compares later; a name
// InterfaceEffect doesn't know would leave the clip null.
SoundData Effect(const char* name, float localVolume) {
    SoundData data;
    data.name = name;
    // Must be a named local, still alive when the clip is made: an unnamed temporary would end at
    // its own semicolon.
    const SoundSynth::LengthsOnly lengths(LengthsAlone());
    data.clip = SoundSynth::InterfaceEffect(name);
    data.localVolume = localVolume;
    return data;
}

}  // namespace

SoundEffectManager& SoundEffectManager::Instance() { return Runtime::Current().Singleton<SoundEffectManager>(); }

SoundEffectManager::SoundEffectManager()
    : okButtonSound_(Effect("ok", 0.8f)),
      cancelButtonSound_(Effect("cancel", 0.8f)),
      lvupSound_(Effect("lvup", 0.9f)),
      releaseSealSound_(Effect("releaseSeal", 1.0f)),
      belongingsLvupSound_(Effect("belongingsLvup", 0.9f)),
      skillChargedSound_(Effect("skillCharged", 0.6f)),
      skillReservedSound_(Effect("skillReserved", 0.7f)),
      bossAppearedSound_(Effect("bossAppeared", 1.0f)),
      enemyDefeatedSound_(Effect("enemyDefeated", 0.7f)) {}

// Exact, case-sensitive match. The result points at a member, so it is valid only as long as the
// manager.
const SoundData* SoundEffectManager::EffectNamed(std::string_view name) const {
    for (const SoundData* effect :
         {&okButtonSound_, &cancelButtonSound_, &lvupSound_, &releaseSealSound_, &belongingsLvupSound_,
          &skillChargedSound_, &skillReservedSound_, &bossAppearedSound_, &enemyDefeatedSound_}) {
        if (effect->name == name) return effect;
    }
    return nullptr;
}

void SoundEffectManager::PlayOkButtonSound() { SoundManager::Instance().PlaySe(okButtonSound_); }
void SoundEffectManager::PlayCancelButtonSound() { SoundManager::Instance().PlaySe(cancelButtonSound_); }
void SoundEffectManager::PlayLvupSound() { SoundManager::Instance().PlaySe(lvupSound_); }
void SoundEffectManager::PlayReleaseSealSound() { SoundManager::Instance().PlaySe(releaseSealSound_); }
void SoundEffectManager::PlayBelongingsLvupSound() { SoundManager::Instance().PlaySe(belongingsLvupSound_); }
void SoundEffectManager::PlaySkillChargedSound() { SoundManager::Instance().PlaySe(skillChargedSound_); }
void SoundEffectManager::PlaySkillReservedSound() { SoundManager::Instance().PlaySe(skillReservedSound_); }
void SoundEffectManager::PlayBossAppearedSound() { SoundManager::Instance().PlaySe(bossAppearedSound_); }
void SoundEffectManager::PlayEnemyDefeatedSound() { SoundManager::Instance().PlaySe(enemyDefeatedSound_); }

// Only the clip is cached, by name. Loop, volume and pitch come from the call, so two skills can
// share "bell_hit" at different volumes.
SoundData SoundEffectManager::SkillSound(const std::string& clip, bool isLoop, float localVolume, float localPitch) {
    SoundData data;
    data.name = clip;
    data.isLoop = isLoop;
    data.localVolume = localVolume;
    data.localPitch = localPitch;
    for (const auto& [name, synthesised] : skillClips_) {
        if (name == clip) {
            data.clip = synthesised;
            return data;
        }
    }
    const SoundSynth::LengthsOnly lengths(LengthsAlone());
    data.clip = SoundSynth::SkillEffect(clip);
    // Kept as first made: a clip synthesised as a length alone stays silent for later calls.
    skillClips_.emplace_back(clip, data.clip);
    return data;
}

}  // namespace Velmora
