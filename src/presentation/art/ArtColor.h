#pragma once
// Colour helpers the figures and the scenery share.
#include "platform/Math.h"

namespace Velmora::Art {

Color Shade(Color c, float k);         // k < 1 darker, k > 1 towards white; alpha kept
Color Mix(Color a, Color b, float t);  // a at 0, b at 1
Color WithAlpha(Color c, float alpha);

}  // namespace Velmora::Art
