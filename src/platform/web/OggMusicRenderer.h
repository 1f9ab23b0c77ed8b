#pragma once
// The browser's music: every score of the game was rendered at build time, on the desktop's synthesiser,
// and encoded as Ogg Vorbis (tools/web/build); here the track of a score is found by its ScoreKey in a
// folder of the page's file system and decoded with stb_vorbis. A score without a track (one from a
// content bundle that was not rendered ahead) is an error: the game plays on without that music.
#include <filesystem>

#include "platform/MidiRenderer.h"

namespace Velmora::Web {

class OggMusicRenderer final : public MidiRenderer {
public:
    explicit OggMusicRenderer(std::filesystem::path folder) : folder_(std::move(folder)) {}

    Result<std::shared_ptr<AudioClip>> Render(std::span<const uint8_t> midi,
                                              const std::atomic<bool>* cancel = nullptr) override;
    bool NeedsWorkerThread() const override { return false; }

private:
    std::filesystem::path folder_;
};

}  // namespace Velmora::Web
