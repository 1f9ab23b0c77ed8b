/*
 * Looks up a text run by its text and style, and on a miss has the font draw it and uploads the
 * pixels as an OpenGL texture. Get stamps the entry with the current frame number; EndFrame, due
 * once per frame, advances that number and deletes what has gone stale. The OpenGL context must be
 * current whenever textures are made or deleted.
 */
#include "platform/sdl/TextCache.h"

#include <fmt/format.h>

#include "platform/Log.h"

namespace Velmora::Sdl {

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

// The text goes last, after the numbers, so colons inside it cannot make two runs share a key.
std::string TextCache::Key(const std::string& utf8, int pixelSize, bool bold, int outline) {
    std::string key = fmt::format("{}:{}:{}:", pixelSize, bold ? 1 : 0, outline);
    key += utf8;
    return key;
}

// Leaves lastUsedFrame alone, so looking a run up does not keep it alive.
const TextCache::Entry* TextCache::Find(const std::string& utf8, int pixelSize, bool bold, int outline) const {
    auto it = entries_.find(Key(utf8, pixelSize, bold, outline));
    return it != entries_.end() ? &it->second : nullptr;
}

const TextCache::Entry* TextCache::Get(const std::string& utf8, int pixelSize, bool bold, int outline) {
    if (utf8.empty() || pixelSize <= 0) return nullptr;
    std::string key = Key(utf8, pixelSize, bold, outline);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        auto image = font_.RenderRun(utf8, pixelSize, bold, outline);
        Entry entry;
        if (image) {
            glGenTextures(1, &entry.texture);
            glBindTexture(GL_TEXTURE_2D, entry.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->pixels.width, image->pixels.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, image->pixels.rgba.data());
            // The default minifying filter wants mipmaps, which are not uploaded here.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            entry.width = image->pixels.width;
            entry.height = image->pixels.height;
            entry.ascent = image->ascent;
            entry.left = image->left;
        } else {
            // Kept as an empty entry so the failure is logged once, not every frame.
            Log::Get("platform").warn("text run \"{}\" not drawn: {}", utf8, image.error());
        }
        it = entries_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsedFrame = frame_;
    return it->second.texture != 0 ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](auto& item) {
        // A run last used in frame 10 stays at 100 (90 frames) and goes at 101; deleting the
        // texture 0 of a failed run does nothing.
        if (frame_ - item.second.lastUsedFrame <= kKeepFrames) return false;
        glDeleteTextures(1, &item.second.texture);
        return true;
    });
}

}  // namespace Velmora::Sdl
