/*
 * Finds an embedded file by a case-sensitive linear scan; the result points into the table itself.
 */
#include "content/MusicLibrary.h"

namespace Velmora {

const MusicLibrary::EmbeddedFile* MusicLibrary::Find(std::string_view fileName) {
    for (const EmbeddedFile& file : EmbeddedFiles()) {
        if (file.name == fileName) return &file;
    }
    return nullptr;
}

}  // namespace Velmora
