/*
 * Layout and Draw share one cached layout and measure it at the unscaled box size, so moving or
 * scaling the node costs no new line breaking.
 */
#include "platform/ui/Text.h"

#include "platform/ui/DrawContext.h"

namespace Velmora::UI {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

const LaidOutText& Text::Layout(Render::FontMetrics& fonts) {
    const Vec2 size = Box().size;
    if (dirty_ || size != laidOutSize_) {
        layout_ = TextLayout::Layout(text_, style_, size, fonts);
        laidOutSize_ = size;
        dirty_ = false;
    }
    return layout_;
}

void Text::Draw(DrawContext& context, const LayoutBox& box) {
    if (dirty_ || box.size != laidOutSize_) {
        layout_ = TextLayout::Layout(text_, style_, box.size, context.Fonts());
        laidOutSize_ = box.size;
        dirty_ = false;
    }
    for (const auto& run : layout_.runs) {
        // Works on a copy, because the cached run must stay relative to the box: x 10 at scale 2
        // from origin 100 lands at 120.
        Render::TextRun placed = run;
        placed.x = box.origin.x + run.x * box.scale;
        placed.baseline = box.origin.y + run.baseline * box.scale;
        placed.size = run.size * box.scale;
        context.AddText(std::move(placed));
    }
}

}  // namespace Velmora::UI
