/*
 * Plays clips by arithmetic alone: starting one adds a voice with a position in clip frames, and
 * Advance moves the positions on and drops finished voices. The queries look the voice up by id,
 * so a stopped, finished or unknown id reads as not playing, with position and volume 0.
 */
#include "platform/AudioOutput.h"

#include <algorithm>

namespace Velmora {

VoiceId SilentAudioOutput::Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start) {
    ++playCount_;
    ++playsByClip_[clip.get()];
    const VoiceId id = ++last_;
    // A clip with nothing left to play still counts as a play and gets an id, but no voice is
    // kept.
    if (clip && clip->Frames() > 0 && start.startFrame < clip->Frames()) {
        voices_.push_back({id, std::move(clip), start, static_cast<double>(std::max<int64_t>(start.startFrame, 0))});
    }
    return id;
}

void SilentAudioOutput::Stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void SilentAudioOutput::SetVolume(VoiceId voice, float volume) {
    for (auto& v : voices_) {
        if (v.id == voice) v.start.volume = volume;
    }
}

const SilentAudioOutput::Voice* SilentAudioOutput::FindVoice(VoiceId voice) const {
    for (const auto& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

bool SilentAudioOutput::IsPlaying(VoiceId voice) const { return FindVoice(voice) != nullptr; }

double SilentAudioOutput::Position(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v != nullptr ? v->position / v->clip->sampleRate : 0;
}

int64_t SilentAudioOutput::PositionFrames(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v != nullptr ? static_cast<int64_t>(v->position) : 0;
}

float SilentAudioOutput::Volume(VoiceId voice) const {
    const Voice* v = FindVoice(voice);
    return v != nullptr ? v->start.volume : 0;
}

void SilentAudioOutput::Advance(double seconds) {
    if (paused_) return;
    for (auto& v : voices_) {
        // At 44100 Hz and pitch 2, half a second moves the position 44100 frames.
        v.position += seconds * v.clip->sampleRate * v.start.pitch;
        const auto frames = static_cast<double>(v.clip->Frames());
        if (v.start.loop && v.position >= frames) {
            int64_t loopStart = v.clip->loopStartFrame;
            int64_t loopEnd = v.clip->loopEndFrame < 0 ? v.clip->Frames() : std::min(v.clip->loopEndFrame, v.clip->Frames());
            // Unusable loop points fall back to the whole clip; a loop length of zero or less
            // would keep the loop below from ending. With loop 200 to 1000, position 2700 wraps to
            // 300.
            if (loopStart < 0 || loopStart >= loopEnd) loopStart = 0, loopEnd = v.clip->Frames();
            while (v.position >= static_cast<double>(loopEnd)) v.position -= static_cast<double>(loopEnd - loopStart);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.start.loop && v.position >= static_cast<double>(v.clip->Frames()); });
}

}  // namespace Velmora
