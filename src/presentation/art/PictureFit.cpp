#include "presentation/art/PictureFit.h"

namespace Velmora::Art {

Rect VisiblePart(Vec2 pictureSize, Vec2 screenSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return {0, 0, 1, 1};
    const float picture = pictureSize.y / pictureSize.x;
    const float screen = screenSize.y / screenSize.x;
    // The shapes are height over width. A 100 × 200 picture on a 100 × 100 screen gives rows = 1 /
    // 2, so {0, 0.25, 1, 0.5}.
    if (screen <= picture) {
        const float rows = screen / picture;
        return {0, (1 - rows) / 2, 1, rows};
    }
    const float columns = picture / screen;
    return {(1 - columns) / 2, 0, columns, 1};
}

}  // namespace Velmora::Art
