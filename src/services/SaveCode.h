#pragma once
// A whole save as one line of text a player can paste into a chat or a note and bring back on another
// machine: "VELMORA<version>." then the save file compressed (zlib) in URL-safe base64, then "." and
// the CRC-32 of the save as eight hex digits. Reading a code checks all of it (its version, every
// character, the compressed stream, the length and the checksum) before handing the save back.
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace Velmora {

class SaveCode {
public:
    // The version codes are written with now; every older one still reads.
    static constexpr int kVersion = 1;
    // A month of play saves about 20 KB, and every list of a save at its longest stays below this; a code
    // that unpacks to more is refused before it fills the memory, naming the entry that grew past it.
    static constexpr size_t kMaxSaveBytes = 4u << 20;

    static std::string Encode(std::string_view saveBytes);
    // The save file's bytes, or why the text is not a whole code. Spaces and line breaks a chat put
    // into it are skipped.
    static Result<std::string> Decode(std::string_view code);
};

}  // namespace Velmora
