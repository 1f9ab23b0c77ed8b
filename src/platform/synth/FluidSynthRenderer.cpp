#include "platform/synth/FluidSynthRenderer.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "platform/Log.h"

namespace Velmora::Synth {
namespace {

// FluidSynth's own messages go to our log instead of the terminal.
void RouteFluidLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        auto forward = [](int level, const char* message, void*) {
            if (level <= FLUID_ERR) {
                Log::Get("sound").error("FluidSynth: {}", message);
            } else if (level == FLUID_WARN) {
                Log::Get("sound").warn("FluidSynth: {}", message);
            } else {
                Log::Get("sound").debug("FluidSynth: {}", message);
            }
        };
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, forward, nullptr);
        }
    });
}

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

// How long the last notes may ring (reverb, releases) after the score's end, at most.
constexpr int kRingOutFrames = FluidSynthRenderer::kSampleRate * 2;
constexpr int kBlockFrames = 512;
// Below this a block counts as silence when the ring-out is cut short.
constexpr int kSilence = 2;

// Reads a big-endian number of `bytes` bytes at `at`.
uint32_t BigEndian(std::span<const uint8_t> data, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | data[at + static_cast<size_t>(i)];
    return value;
}

// The file's chunk structure: a header chunk, then as many track chunks as it announces, every chunk
// within the file. FluidSynth itself plays whatever it can of a cut file; we refuse it.
Result<void> CheckStructure(std::span<const uint8_t> midi) {
    auto chunkIs = [&](size_t at, const char* id) {
        return at + 8 <= midi.size() && std::equal(id, id + 4, midi.begin() + static_cast<std::ptrdiff_t>(at));
    };
    if (!chunkIs(0, "MThd") || BigEndian(midi, 4, 4) != 6 || midi.size() < 14) {
        return Err{std::string("not a MIDI file")};
    }
    const uint32_t format = BigEndian(midi, 8, 2), tracks = BigEndian(midi, 10, 2);
    if (format > 2 || tracks == 0) return Err{fmt::format("MIDI format {} with {} tracks", format, tracks)};
    size_t at = 14;
    uint32_t found = 0;
    while (at < midi.size()) {
        if (at + 8 > midi.size()) return Err{std::string("the MIDI file is cut short")};
        const size_t length = BigEndian(midi, at + 4, 4);
        if (length > midi.size() - at - 8) return Err{std::string("the MIDI file is cut short")};
        if (chunkIs(at, "MTrk")) ++found;
        at += 8 + length;
    }
    if (found != tracks) return Err{fmt::format("the MIDI file announces {} tracks and holds {}", tracks, found)};
    return {};
}

}  // namespace

std::optional<std::filesystem::path> FluidSynthRenderer::FindSoundFont() {
    for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                  "/usr/share/soundfonts/default.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return std::filesystem::path(candidate);
    }
    return std::nullopt;
}

FluidSynthRenderer::FluidSynthRenderer(std::filesystem::path soundFont, float gain)
    : soundFont_(std::move(soundFont)), gain_(gain) {
    RouteFluidLog();
}

Result<std::shared_ptr<AudioClip>> FluidSynthRenderer::Render(std::span<const uint8_t> midi,
                                                              const std::atomic<bool>* cancel) {
    VELMORA_TRY_VOID(CheckStructure(midi));
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    if (!settings) return Err{std::string("FluidSynth settings could not be created")};
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", gain_);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The player follows the samples written, so rendering is exact and as fast as the CPU allows.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");

    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (!synth) return Err{std::string("FluidSynth synthesiser could not be created")};
    if (fluid_synth_sfload(synth.get(), soundFont_.c_str(), 1) == FLUID_FAILED) {
        return Err{fmt::format("sound font {} could not be loaded", soundFont_.string())};
    }
    std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
    if (!player) return Err{std::string("FluidSynth player could not be created")};
    if (fluid_player_add_mem(player.get(), midi.data(), midi.size()) == FLUID_FAILED ||
        fluid_player_play(player.get()) == FLUID_FAILED) {
        return Err{std::string("the MIDI file could not be read")};
    }

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kSampleRate;
    clip->channels = 2;
    std::array<int16_t, kBlockFrames * 2> block{};
    auto writeBlock = [&] {
        fluid_synth_write_s16(synth.get(), kBlockFrames, block.data(), 0, 2, block.data(), 1, 2);
        clip->samples.insert(clip->samples.end(), block.begin(), block.end());
    };
    // A score is at most an hour long; anything longer is a broken file that never ends.
    constexpr size_t kMaxFrames = static_cast<size_t>(kSampleRate) * 3600;
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (clip->samples.size() / 2 > kMaxFrames) return Err{std::string("the MIDI file does not end")};
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return Err{std::string("cancelled")};
        writeBlock();
    }
    // Let the last notes ring out, and stop early once everything is quiet.
    for (int rung = 0; rung < kRingOutFrames; rung += kBlockFrames) {
        writeBlock();
        bool quiet = true;
        for (int16_t s : block) {
            if (s > kSilence || s < -kSilence) {
                quiet = false;
                break;
            }
        }
        if (quiet) break;
    }
    return clip;
}

}  // namespace Velmora::Synth
