#include "platform/RenderFrame.h"

namespace Velmora::Render {

float FixedFontMetrics::Advance(char32_t cp, float size) {
    // Half-width: ASCII and half-width katakana; everything else (kana, kanji, full-width forms) is 1 em.
    const bool half = cp < 0x0100 || (cp >= 0xFF61 && cp <= 0xFF9F);
    return half ? size * 0.5f : size;
}

}  // namespace Velmora::Render
