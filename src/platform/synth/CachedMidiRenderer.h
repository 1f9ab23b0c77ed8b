#pragma once
// Rendered music kept on disk: a score rendered once is read back from the cache folder on later starts
// (a file per score and sound font, named by a hash of both), so the music starts at once. A cache file
// that is cut short or unreadable is rendered again; a cache that cannot be written only costs time.
#include <filesystem>
#include <memory>

#include "platform/MidiRenderer.h"

namespace Velmora::Synth {

class CachedMidiRenderer final : public MidiRenderer {
public:
    // `key` names what else decides the samples (the sound font, the renderer's settings).
    CachedMidiRenderer(std::shared_ptr<MidiRenderer> inner, std::filesystem::path folder, std::string key);

    Result<std::shared_ptr<AudioClip>> Render(std::span<const uint8_t> midi,
                                              const std::atomic<bool>* cancel = nullptr) override;

    // $XDG_CACHE_HOME/velmora/music, or ~/.cache/velmora/music.
    static std::filesystem::path DefaultFolder();

private:
    std::shared_ptr<MidiRenderer> inner_;
    std::filesystem::path folder_;
    std::string key_;
};

}  // namespace Velmora::Synth
