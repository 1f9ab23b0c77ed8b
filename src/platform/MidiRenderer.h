#pragma once
// Turns a music score (a Standard MIDI File) into a PCM clip. The desktop renders with FluidSynth and a
// General MIDI sound font; the headless back-end needs no music and has no renderer.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/AudioOutput.h"
#include "platform/Result.h"

namespace Velmora {

class MidiRenderer {
public:
    virtual ~MidiRenderer() = default;
    // The whole score at the renderer's sample rate, 16-bit stereo, until the last note has rung out.
    // The same score always gives the same samples. Safe to call from a worker thread.
    // `cancel`, when given, stops a render early (the game is closing): the result is then an error.
    virtual Result<std::shared_ptr<AudioClip>> Render(std::span<const uint8_t> midi,
                                                      const std::atomic<bool>* cancel = nullptr) = 0;
};

}  // namespace Velmora
