#pragma once
// Who made the game and what it is built on: the makers, then every library the programs link, the
// ones compiled into them, and the font and the sound font the game loads, each with its licence (as
// the Debian copyright files of the packages state them). The credits pop-up shows it; `velmora
// --credits` prints it. A test checks the list against the libraries the built programs link.
#include <span>
#include <string>
#include <string_view>

namespace Velmora {

struct CreditEntry {
    enum class Kind { Library, CompiledIn, Font, SoundFont };
    Kind kind;
    std::string_view name;
    std::string_view use;  // what the game does with it
    std::string_view licence;
    std::string_view files;  // the shared libraries it is, "libfoo.so" names separated by spaces; empty when it is no library
};

class Credits {
public:
    static std::span<const CreditEntry> Entries();
    // The whole list as the pop-up shows it.
    static std::string Text();
};

}  // namespace Velmora
