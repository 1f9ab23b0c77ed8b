#include "platform/sdl/SdlAudioOutput.h"

#include <fmt/format.h>

namespace Velmora::Sdl {

Result<std::unique_ptr<SdlAudioOutput>> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Err{fmt::format("SDL audio: {}", SDL_GetError())};
    auto output = std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = output.get();
    SDL_AudioSpec have{};
    // The mixer takes any rate and channel count; the sample format stays 16-bit.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (output->device_ == 0) {
        std::string error = fmt::format("no audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return Err{std::move(error)};
    }
    output->mixer_ = std::make_unique<AudioMixer>(have.freq, have.channels);
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    // A paused device stops calling the mixer, so every voice keeps its place.
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    // Devices open paused, so this runs only once the mixer exists.
    auto* output = static_cast<SdlAudioOutput*>(self);
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / output->mixer_->Channels();
    output->mixer_->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

}  // namespace Velmora::Sdl
