/*
 * Puts a disk cache in front of another renderer. Render hashes the score and the key into a file
 * name and returns the clip stored there if its header and length hold up; otherwise it calls the
 * inner renderer and stores the result. An empty folder turns off both reading and writing. A
 * failed render is passed on and not stored.
 */
#include "platform/synth/CachedMidiRenderer.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "platform/CacheFolder.h"
#include "platform/Log.h"

namespace Velmora::Synth {
namespace {

// Checked on every read, so changing these bytes along with the file layout makes older files be
// rendered again.
constexpr char kMagic[8] = {'V', 'M', 'P', 'C', 'M', '0', '0', '1'};

// Passing an earlier result as `h` continues that hash, as if both byte runs were one; an empty
// run returns `h` unchanged.
uint64_t Fnv1a64(std::span<const uint8_t> bytes, uint64_t h = 14695981039346656037ull) {
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// Written as raw memory in the machine's byte order: 8 + 4 + 4 + 8 = 24 bytes, then the
// interleaved 16-bit samples.
struct Header {
    char magic[8];
    int32_t sampleRate;
    int32_t channels;
    int64_t frames;
};

}  // namespace

CachedMidiRenderer::CachedMidiRenderer(std::shared_ptr<MidiRenderer> inner, std::filesystem::path folder,
                                       std::string key)
    : inner_(std::move(inner)), folder_(std::move(folder)), key_(std::move(key)) {}

std::filesystem::path CachedMidiRenderer::DefaultFolder() { return CacheFolder("music"); }

Result<std::shared_ptr<AudioClip>> CachedMidiRenderer::Render(std::span<const uint8_t> midi,
                                                              const std::atomic<bool>* cancel) {
    const uint64_t hash = Fnv1a64(
        {reinterpret_cast<const uint8_t*>(key_.data()), key_.size()}, Fnv1a64(midi));
    const std::filesystem::path file = folder_ / fmt::format("{:016x}.pcm", hash);
    if (!folder_.empty()) {
        std::ifstream in(file, std::ios::binary);
        Header header{};
        // A missing file fails this read and falls through without a log line. The frame count is
        // bounded before it sizes the buffer below.
        if (in.read(reinterpret_cast<char*>(&header), sizeof header) &&
            std::equal(std::begin(kMagic), std::end(kMagic), header.magic) && header.channels == 2 &&
            header.sampleRate > 0 && header.frames > 0 && header.frames < int64_t{1} << 32) {
            auto clip = std::make_shared<AudioClip>();
            clip->sampleRate = header.sampleRate;
            clip->channels = header.channels;
            clip->samples.resize(static_cast<size_t>(header.frames) * 2);
            if (in.read(reinterpret_cast<char*>(clip->samples.data()),
                        static_cast<std::streamsize>(clip->samples.size() * sizeof(int16_t)))) {
                return clip;
            }
            Log::Get("sound").warn("music cache {} is cut short; rendering again", file.string());
        }
    }
    // `cancel` matters only here; a cache hit returns without looking at it.
    auto rendered = inner_->Render(midi, cancel);
    if (!rendered || folder_.empty()) return rendered;
    // Written beside and renamed into place, so a reader never sees half a file.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    static std::atomic<unsigned> counter{0};
    // The process id keeps processes apart, the counter calls within one process.
    const std::filesystem::path temp = folder_ / fmt::format("{:016x}.pcm.{}-{}.tmp", hash, ::getpid(), ++counter);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const AudioClip& clip = **rendered;
        Header header{};
        std::copy(std::begin(kMagic), std::end(kMagic), header.magic);
        header.sampleRate = clip.sampleRate;
        header.channels = clip.channels;
        header.frames = clip.Frames();
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(int16_t)));
        // A failed open shows up here too, as the stream stays failed.
        if (!out) {
            Log::Get("sound").warn("music cache {} could not be written", temp.string());
            out.close();
            std::filesystem::remove(temp, ec);
            return rendered;
        }
    }
    // The block above has closed the stream, so buffered samples are flushed before the rename.
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        Log::Get("sound").warn("music cache {}: {}", file.string(), ec.message());
        std::filesystem::remove(temp, ec);
    }
    return rendered;
}

}  // namespace Velmora::Synth
