#pragma once
// MIDI scores rendered offline with FluidSynth: the synthesiser is stepped by the samples it writes (not by
// the wall clock), so a score always gives the same clip, as fast as the CPU allows (a two-minute track
// in about two seconds).
#include <filesystem>
#include <optional>

#include "platform/MidiRenderer.h"

namespace Velmora::Synth {

class FluidSynthRenderer final : public MidiRenderer {
public:
    static constexpr int kSampleRate = 44100;

    // The General MIDI sound font the game uses: Debian's TimGM6mb, else whatever the system's default
    // GM font is; nothing when none is installed.
    static std::optional<std::filesystem::path> FindSoundFont();

    explicit FluidSynthRenderer(std::filesystem::path soundFont, float gain = 1.0f);

    Result<std::shared_ptr<AudioClip>> Render(std::span<const uint8_t> midi,
                                              const std::atomic<bool>* cancel = nullptr) override;
    const std::filesystem::path& SoundFont() const { return soundFont_; }

private:
    std::filesystem::path soundFont_;
    float gain_;
};

}  // namespace Velmora::Synth
