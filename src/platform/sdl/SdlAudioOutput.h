#pragma once
// The audio device opened through SDL, fed by an AudioMixer on SDL's audio thread.
#include <SDL.h>

#include <memory>

#include "platform/AudioOutput.h"
#include "platform/Result.h"
#include "platform/sdl/AudioMixer.h"

namespace Velmora::Sdl {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the default output device (44.1 kHz stereo asked for; SDL may choose another rate).
    static Result<std::unique_ptr<SdlAudioOutput>> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start) override {
        return mixer_->Start(std::move(clip), start);
    }
    void Stop(VoiceId voice) override { mixer_->Stop(voice); }
    void SetVolume(VoiceId voice, float volume) override { mixer_->SetVolume(voice, volume); }
    bool IsPlaying(VoiceId voice) const override { return mixer_->IsPlaying(voice); }
    double Position(VoiceId voice) const override { return mixer_->Position(voice); }
    int64_t PositionFrames(VoiceId voice) const override { return mixer_->PositionFrames(voice); }
    void SetPaused(bool paused) override;
    bool IsPaused() const override { return paused_; }
    const AudioMixer& Mixer() const { return *mixer_; }

private:
    SdlAudioOutput() = default;
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<AudioMixer> mixer_;
    bool paused_ = false;
};

}  // namespace Velmora::Sdl
