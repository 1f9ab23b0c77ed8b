#pragma once
// Sound output: clips of 16-bit PCM played on voices with a volume and optional loop points. The
// desktop mixes them into the audio device; headless records what plays. A missing audio device must
// never stop the game: the desktop then falls back to the silent output.
#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora {

struct AudioClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved
    int64_t loopStartFrame = 0;    // where a looping voice jumps back to
    int64_t loopEndFrame = -1;     // -1: the end of the clip
};

using VoiceId = uint32_t;  // 0: none

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Playback position in seconds.
    virtual double Position(VoiceId voice) const = 0;
    // Holds every voice where it is (the game in the background) or lets them go on.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
};

// Keeps track of voices by time only (a clip "plays" for its length); nothing is heard.
class SilentAudioOutput final : public AudioOutput {
public:
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsPaused() const override { return paused_; }
    int PlayCount() const { return playCount_; }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
    };
    std::vector<Voice> voices_;
    VoiceId last_ = 0;
    int playCount_ = 0;
    bool paused_ = false;
};

}  // namespace Velmora
