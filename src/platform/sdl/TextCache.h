#pragma once
// Text runs rendered once into textures and reused while they keep being drawn; a run not drawn for a
// few seconds is dropped, so changing counters do not pile up textures.
#include "platform/sdl/Gl.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/sdl/TtfFont.h"

namespace Velmora::Sdl {

class TextCache {
public:
    struct Entry {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        int ascent = 0;  // pixels from the top to the baseline
        int left = 0;    // pixels from the left edge to the run's pen position
        int64_t lastUsedFrame = 0;
    };

    explicit TextCache(TtfFont& font) : font_(font) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The run's texture, rendered on first use; nullptr when the run cannot be rendered (logged once).
    const Entry* Get(const std::string& utf8, int pixelSize, bool bold, int outline);
    // The run's texture if it has been rendered at this size, without rendering it.
    const Entry* Find(const std::string& utf8, int pixelSize, bool bold, int outline) const;
    // Ends a frame: drops the runs not used for kKeepFrames frames.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

    static constexpr int64_t kKeepFrames = 90;

private:
    static std::string Key(const std::string& utf8, int pixelSize, bool bold, int outline);
    TtfFont& font_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
};

}  // namespace Velmora::Sdl
