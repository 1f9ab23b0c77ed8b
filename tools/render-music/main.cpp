// velmora-render-music: renders every score (*.mid) of a folder with the desktop's synthesiser and sound
// font, as the desktop game plays it, into OUT_DIR/<ScoreKey>.wav (16-bit PCM). tools/web/build encodes
// them as Ogg Vorbis for the browser, which finds a score's track by the same key.
//   velmora-render-music SCORE_DIR OUT_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/synth/FluidSynthRenderer.h"

namespace {

// Writes the lowest byte first, the order WAV fields need, whatever the machine's own: 44100
// (0xAC44) in 4 bytes goes out as 44 AC 00 00.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool WriteWav(const std::filesystem::path& file, const Velmora::AudioClip& clip) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The sample vector holds the samples of both channels, so one second of stereo at 44100 Hz is
    // 88200 samples, or 176400 bytes.
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
    const auto channels = static_cast<uint32_t>(clip.channels);
    const auto rate = static_cast<uint32_t>(clip.sampleRate);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data chunk's header make 36.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, channels, 2);
    PutLe(out, rate, 4);
    PutLe(out, rate * channels * 2, 4);
    PutLe(out, channels * 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (const int16_t sample : clip.samples) PutLe(out, static_cast<uint16_t>(sample), 2);
    // Flushing first brings out errors of bytes still buffered; a failure of an earlier write also
    // stays set in the stream and yields false.
    return static_cast<bool>(out.flush());
}

}  // namespace

// A score that fails to render or write ends the run before the clean-up loop, so older tracks
// stay, and those already finished are reused by the next run.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora-render-music SCORE_DIR OUT_DIR\n");
        return 64;
    }
    const std::filesystem::path scores = argv[1], out = argv[2];
    const auto soundFont = Velmora::Synth::FluidSynthRenderer::FindSoundFont();
    if (!soundFont) {
        std::fprintf(stderr, "velmora-render-music: no General MIDI sound font (timgm6mb-soundfont)\n");
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    Velmora::Synth::FluidSynthRenderer renderer(*soundFont);
    int written = 0;
    std::vector<std::filesystem::path> current;
    for (const auto& entry : std::filesystem::directory_iterator(scores)) {
        if (entry.path().extension() != ".mid") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> midi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name comes from the score's bytes, not its file name, so an edited score gets a new
        // track while an unchanged one finds its old track and skips rendering.
        const std::filesystem::path file = out / (Velmora::ScoreKey(midi) + ".wav");
        // Noted before the check below, so that reused tracks also survive the clean-up at the
        // end.
        current.push_back(file);
        if (std::filesystem::exists(file, ec)) {
            ++written;
            continue;
        }
        auto clip = renderer.Render(midi);
        if (!clip) {
            std::fprintf(stderr, "velmora-render-music: %s: %s\n", entry.path().c_str(), clip.error().c_str());
            return 1;
        }
        // Written under another name and renamed once whole; otherwise an interrupted run would
        // leave a cut-off .wav that the next run takes for finished.
        const std::filesystem::path part = file.string() + ".part";
        if (!WriteWav(part, **clip)) {
            std::fprintf(stderr, "velmora-render-music: cannot write %s\n", part.c_str());
            return 1;
        }
        std::filesystem::rename(part, file, ec);
        ++written;
    }
    // Tracks of scores that changed since are dropped.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        // Whole paths can be compared because both sides are built from the same output folder.
        if (entry.path().extension() == ".wav" && std::find(current.begin(), current.end(), entry.path()) == current.end()) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    std::printf("%d tracks in %s\n", written, out.c_str());
    // Reused tracks count as written, so only a folder without scores ends in 1 here.
    return written > 0 ? 0 : 1;
}
