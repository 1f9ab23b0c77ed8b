/*
 * Derives a character's voice clips from her resource name alone and keeps them for later
 * requests. VoiceOf looks the name up in the stored list and, on a miss, has Synthesise build nine
 * clips, three for each voice type. PlayCharaVoice takes such a set, draws one clip of the
 * requested type and hands it to the SoundManager.
 */
#include "presentation/sound/CharaVoiceManager.h"

#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Verify.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSynth.h"

namespace Velmora {
namespace {

constexpr int kVoicesPerType = 3;

// 32-bit FNV-1a over the name's bytes, so a name gives the same number, and with it the same
// voice, in every run. The cast keeps non-ASCII bytes from being sign-extended where char is
// signed.
uint32_t NameNumber(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

CharaVoiceData Synthesise(const std::string& resourceName) {
    const uint32_t n = NameNumber(resourceName);
    // A speaking voice of her own: somewhere between a low alto and a high girl's voice, brighter or darker.
    const float pitch = 190.0f + static_cast<float>(n % 150);
    // Five steps from 0 to 1, taken from higher bits than the pitch. For n = 1000 the pitch is 190
    // + 100 = 290 and the brightness 3 / 4 = 0.75.
    const float brightness = static_cast<float>((n >> 8) % 5) / 4.0f;
    CharaVoiceData data;
    // The order matches the values of CameraWork::VoiceType, as the index is also the kind given
    // to the synthesiser.
    std::vector<SoundData>* arrays[3] = {&data.normalAttackVoiceArray, &data.skillVoiceArray,
                                         &data.specialSkillVoiceArray};
    for (int kind = 0; kind < 3; ++kind) {
        for (int variant = 0; variant < kVoicesPerType; ++variant) {
            SoundData voice;
            voice.name = resourceName + "_voice" + std::to_string(kind) + std::to_string(variant);
            voice.clip = SoundSynth::Voice(pitch, kind, variant + static_cast<int>(n % 7), brightness);
            arrays[kind]->push_back(std::move(voice));
        }
    }
    return data;
}

}  // namespace

const SoundData& CharaVoiceData::GetRandomVoice(const std::vector<SoundData>& array) {
    // An empty array has no entry to return; the sets Synthesise builds hold three per type.
    VERIFY(!array.empty());
    const int index = Runtime::Current().Random().Range(0, static_cast<int>(array.size()));
    return array[static_cast<size_t>(index)];
}

CharaVoiceManager& CharaVoiceManager::Instance() { return Runtime::Current().Singleton<CharaVoiceManager>(); }

void CharaVoiceManager::PlayCharaVoice(const CharaVoiceData& voiceData, CameraWork::VoiceType voiceType) {
    switch (voiceType) {
        case CameraWork::VoiceType::NormalAttackVoice:
            SoundManager::Instance().PlayVoice(voiceData.NormalAttackVoice());
            break;
        case CameraWork::VoiceType::SkillVoice:
            SoundManager::Instance().PlayVoice(voiceData.SkillVoice());
            break;
        case CameraWork::VoiceType::SpecialSkillVoice:
            SoundManager::Instance().PlayVoice(voiceData.SpecialSkillVoice());
            break;
    }
}

const CharaVoiceData& CharaVoiceManager::VoiceOf(const std::string& resourceName) {
    for (const auto& [name, data] : voices_) {
        if (name == resourceName) return data;
    }
    // Where nothing is heard (headless), a voice needs only its length.
    const SoundSynth::LengthsOnly lengths(!Runtime::Current().Platform().Audio().PlaysSamples());
    voices_.emplace_back(resourceName, Synthesise(resourceName));
    return voices_.back().second;
}

}  // namespace Velmora
