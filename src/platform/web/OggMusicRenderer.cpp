/*
 * Looks a score up by its key as an .ogg file name and decodes the whole track in one blocking
 * call, without consulting the cancel flag.
 */
#include "platform/web/OggMusicRenderer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Velmora::Web {

Result<std::shared_ptr<AudioClip>> OggMusicRenderer::Render(std::span<const uint8_t> midi, const std::atomic<bool>*) {
    const std::filesystem::path file = folder_ / (ScoreKey(midi) + ".ogg");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Err{fmt::format("no track rendered ahead at {}", file.string())};
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &samples);
    if (frames < 0 || samples == nullptr || channels <= 0) {
        // stb_vorbis allocates the buffer with malloc, so it is freed here; a null one is
        // harmless.
        std::free(samples);
        return Err{fmt::format("{} is no Ogg Vorbis track", file.string())};
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    // The decoder counts frames per channel: 1000 stereo frames are 2000 interleaved samples.
    clip->samples.assign(samples, samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(samples);
    return clip;
}

}  // namespace Velmora::Web
