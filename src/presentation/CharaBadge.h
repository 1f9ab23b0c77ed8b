#pragma once
// A battle character's small round badge for lists and member pickers: the character's hair and
// outfit colours with its short name on a band, drawn from the same look as its battle figure.
#include <string>

#include "platform/ui/Image.h"

namespace Velmora {

class CharaBadge {
public:
    // Adds the badge as a child of `parent`, centred, `size` units across.
    static UI::Image& Add(UI::Node& parent, std::string name, int battleCharaId, float size);
};

}  // namespace Velmora
