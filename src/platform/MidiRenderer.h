#pragma once
// Turns a music score (a Standard MIDI File) into a PCM clip. The desktop renders with FluidSynth and a
// General MIDI sound font; the browser decodes the track rendered from the same score at build time; the
// headless back-end needs no music and has no renderer.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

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
    // Whether a render takes long enough to belong on a worker thread (a synthesiser does). One that is
    // not is called on the main thread (the browser's decoder: the page has no threads).
    virtual bool NeedsWorkerThread() const { return true; }
};

// The name of a score's track rendered ahead of time: 16 hexadecimal digits of the score's bytes'
// FNV-1a hash, the same for the renderer that writes the tracks and the one that reads them.
inline std::string ScoreKey(std::span<const uint8_t> midi) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const uint8_t byte : midi) hash = (hash ^ byte) * 0x100000001b3ULL;
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string key(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4) key[static_cast<size_t>(i)] = kDigits[hash & 0xf];
    return key;
}

}  // namespace Velmora
