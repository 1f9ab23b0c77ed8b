#pragma once
// A battle character's small round badge for lists and member pickers: the character's portrait in a
// rim of its accent colour, with its short name on a band unless its name is written beside it.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmora {

class CharaBadge {
public:
    // Adds the badge as a child of `parent`, centred, `size` units across. Without the name band where
    // the character's name is written beside it already.
    static UI::Image& Add(UI::Node& parent, std::string name, int battleCharaId, float size, bool nameBand = true);

    // A list row "Chara{id}" for member and expedition pickers: badge (without its band), full name and
    // "Lv{0}".
    static UI::Button& AddRow(UI::Node& parent, int battleCharaId, float height);
    // A row that cannot be chosen: faded, not interactable, with its reason on a tag.
    static void SetRowUnavailable(UI::Button& row, const std::string& reason);
};

}  // namespace Velmora
