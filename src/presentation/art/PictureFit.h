#pragma once
// Pictures painted taller than the design (the title's scenes, the town where a new game begins) shown
// on screens of any shape: each screen shows the middle part of the picture in its own shape, so the
// picture is never stretched.
#include "platform/Math.h"

namespace Velmora::Art {

// The part of a picture of `pictureSize` that a screen of `screenSize` shows, in the picture's 0..1
// coordinates: the full width and the middle rows; on a screen taller than the picture, the full height
// and the middle columns. An empty size on either side shows the whole picture.
Rect VisiblePart(Vec2 pictureSize, Vec2 screenSize);

}  // namespace Velmora::Art
