#pragma once
// Sound output: clips of 16-bit PCM played on voices with a volume and optional loop points. The
// desktop mixes them into the audio device; headless records what plays. A missing audio device must
// never stop the game: the desktop then falls back to the silent output.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Velmora {

struct AudioClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<int16_t> samples;  // interleaved
    int64_t loopStartFrame = 0;    // where a looping voice jumps back to
    int64_t loopEndFrame = -1;     // -1: the end of the clip
    // A clip without samples that still has a length: it plays silence for that long (music where no
    // synthesiser renders it, as in the headless game).
    int64_t silentFrames = 0;

    int64_t Frames() const {
        return samples.empty() || channels <= 0 ? silentFrames : static_cast<int64_t>(samples.size()) / channels;
    }
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0; }
};

using VoiceId = uint32_t;  // 0: none

// How a voice starts.
struct VoiceStart {
    float volume = 1;
    bool loop = false;
    int64_t startFrame = 0;  // where in the clip it starts, in frames of the clip
    float pitch = 1;         // playback rate: 2 plays an octave up and twice as fast
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start) = 0;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
        return Start(std::move(clip), VoiceStart{volume, loop, 0, 1});
    }
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A voice plays until it is stopped or, when not looping, until its clip ends.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Playback position in seconds, and in frames of the clip; 0 for a voice that is not playing.
    virtual double Position(VoiceId voice) const = 0;
    virtual int64_t PositionFrames(VoiceId voice) const = 0;
    // Holds every voice where it is (the game in the background) or lets them go on.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
    // Whether started clips are heard. An output that plays nothing needs only each clip's length, so
    // sounds made for it may come without samples.
    virtual bool PlaysSamples() const { return true; }
};

// Keeps track of voices by time only (a clip "plays" for its length as the frames advance it); nothing
// is heard. The headless back-end advances it by each frame's time.
class SilentAudioOutput final : public AudioOutput {
public:
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    int64_t PositionFrames(VoiceId voice) const override;
    void Advance(double seconds);
    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsPaused() const override { return paused_; }
    bool PlaysSamples() const override { return false; }
    int PlayCount() const { return playCount_; }
    // How often one clip has been started (a sound effect's, say).
    int PlayCountOf(const AudioClip* clip) const {
        const auto it = playsByClip_.find(clip);
        return it == playsByClip_.end() ? 0 : it->second;
    }
    // The volume a playing voice is at (0 when it is not playing).
    float Volume(VoiceId voice) const;
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        VoiceStart start;
        double position;  // frames of the clip
    };
    const Voice* FindVoice(VoiceId voice) const;
    std::vector<Voice> voices_;
    VoiceId last_ = 0;
    int playCount_ = 0;
    std::unordered_map<const AudioClip*, int> playsByClip_;
    bool paused_ = false;
};

}  // namespace Velmora
