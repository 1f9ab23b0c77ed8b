#pragma once
// The game's music as it travels inside the binaries: for each track of BgmMaster (by resource name) its
// score, a Standard MIDI File ("BgmSunnyMarch.mid"), and its playback record ("BgmSunnyMarch.json": where
// the loop starts and ends, in seconds, and the track's volume). Both are written by tools/music/generate.py.
#include <span>
#include <string_view>

namespace Velmora {

class MusicLibrary {
public:
    struct EmbeddedFile {
        std::string_view name;  // file name with its extension
        std::string_view content;
    };
    // Defined in the generated source (cmake/EmbedFiles.cmake).
    static std::span<const EmbeddedFile> EmbeddedFiles();

    // The file of that name, or nothing.
    static const EmbeddedFile* Find(std::string_view fileName);
};

}  // namespace Velmora
