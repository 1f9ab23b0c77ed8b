#pragma once
// The painted view of an expedition place, used as the list's thumbnail and the place screen's
// background: a sky, two rows of hills and the place's own landmark, in the place's palette.
#include "platform/ui/Image.h"

namespace Velmora {

class ExpeditionPlaceArt {
public:
    // Paints into `frame` (its children are added; `frame` keeps its own size and corner radius).
    static void Paint(UI::Image& frame, int placeId);
};

}  // namespace Velmora
