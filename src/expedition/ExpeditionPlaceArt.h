#pragma once
// The painted view of an expedition place, used as the list's thumbnail and the place screen's
// background: each place a small scene of its own (the mill by its stream, the shell beach at noon, the
// clock tower asleep under the moon …), painted once per place and kept. The frames are wider or
// taller than the painting; each shows the middle part that fits its shape, and every landmark stands
// where both frames show it, above the name band and left of the portrait on the list.
#include "platform/RenderFrame.h"
#include "platform/ui/Image.h"

namespace Velmora {

class ExpeditionPlaceArt {
public:
    // Pixels of the painting, one per design unit of the widest frame (the list's buttons are at most
    // 680 wide and 180 tall, the place screen's picture 670 × 290).
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 290;

    // Shows the place's painting over `frame` (a child is added; `frame` keeps its own size and corner
    // radius).
    static void Paint(UI::Image& frame, int placeId);
    // The place's painting; without its landmark, the scene around it alone.
    static Render::TextureData PaintPicture(int placeId, bool withLandmark = true);
    static Render::TextureId Texture(int placeId);
};

}  // namespace Velmora
