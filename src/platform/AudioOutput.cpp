#include "platform/AudioOutput.h"

#include <algorithm>

namespace Velmora {

VoiceId SilentAudioOutput::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    ++playCount_;
    voices_.push_back({++last_, std::move(clip), volume, loop});
    return last_;
}

void SilentAudioOutput::Stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
    for (auto& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

bool SilentAudioOutput::IsPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

double SilentAudioOutput::Position(VoiceId) const { return 0; }

}  // namespace Velmora
