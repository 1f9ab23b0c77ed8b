#pragma once
// One player of sound on the platform's output, in the manner of an audio source: a clip, a loop flag,
// a pitch and a volume set beforehand, a start position in samples, Play and Stop. Changing the volume
// reaches a playing voice at once.
#include <cstdint>
#include <memory>

#include "platform/AudioOutput.h"

namespace Velmora {

class SoundChannel {
public:
    explicit SoundChannel(AudioOutput& output) : output_(&output) {}
    ~SoundChannel() { Stop(); }
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Where the next Play starts; while playing, the position it has reached.
    void SetTimeSamples(int64_t samples) { startSamples_ = samples; }
    int64_t TimeSamples() const;
    int Frequency() const { return clip_ ? clip_->sampleRate : 0; }

    void Play();
    void Stop();
    bool IsPlaying() const { return voice_ != 0 && output_->IsPlaying(voice_); }

private:
    AudioOutput* output_;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    int64_t startSamples_ = 0;
    VoiceId voice_ = 0;
};

}  // namespace Velmora
