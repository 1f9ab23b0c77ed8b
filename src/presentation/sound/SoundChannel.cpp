/*
 * Wraps one output voice, whose id is 0 until Play starts it and again after Stop.
 */
#include "presentation/sound/SoundChannel.h"

namespace Velmora {

void SoundChannel::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip_ != clip) Stop();
    clip_ = std::move(clip);
    startSamples_ = 0;
}

void SoundChannel::SetVolume(float volume) {
    volume_ = volume < 0 ? 0 : volume;
    if (voice_ != 0) output_->SetVolume(voice_, volume_);
}

int64_t SoundChannel::TimeSamples() const { return IsPlaying() ? output_->PositionFrames(voice_) : startSamples_; }

void SoundChannel::Play() {
    Stop();
    if (!clip_) return;
    voice_ = output_->Start(clip_, VoiceStart{volume_, loop_, startSamples_, pitch_});
}

// Clears the start position only if a voice was held. Play calls this first, so set a position
// after stopping, or it is lost.
void SoundChannel::Stop() {
    if (voice_ == 0) return;
    output_->Stop(voice_);
    startSamples_ = 0;
    voice_ = 0;
}

}  // namespace Velmora
