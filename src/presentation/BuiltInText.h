#pragma once
// Texts built into the game and addressed by name, like the help page ("Help").
#include <string_view>

namespace Velmora {

class BuiltInText {
public:
    // The text of that name; empty for a name that does not exist.
    static std::string_view Get(std::string_view name);
};

}  // namespace Velmora
