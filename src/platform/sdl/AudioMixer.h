#pragma once
// Mixes the playing voices into 16-bit interleaved output for the audio device's thread. Clips of another
// rate are resampled linearly, mono clips go to every channel, looping voices jump from their loop end
// back to their loop start. Thread-safe: the game calls Play/Stop/... on the main thread while the
// device thread calls Mix.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/AudioOutput.h"

namespace Velmora::Sdl {

class AudioMixer {
public:
    AudioMixer(int sampleRate, int channels);

    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
        return Start(std::move(clip), VoiceStart{volume, loop, 0, 1});
    }
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    double Position(VoiceId voice) const;
    int64_t PositionFrames(VoiceId voice) const;
    size_t VoiceCount() const;

    // Fills `frames` frames of `Channels()` interleaved samples.
    void Mix(int16_t* out, int frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        double position;  // in frames of the clip
        float pitch;
    };
    int sampleRate_;
    int channels_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> accumulator_;
    VoiceId last_ = 0;
};

}  // namespace Velmora::Sdl
