#pragma once
// A text node: rich text laid out in its box with the renderer's font metrics. The layout is kept
// until the text, the style or the box size changes.
#include <string>

#include "platform/ui/Node.h"
#include "platform/ui/TextLayout.h"

namespace Velmora::UI {

class Text : public Node {
public:
    explicit Text(std::string name, std::string text = {}, TextStyle style = {})
        : Node(std::move(name)), text_(std::move(text)), style_(style) {}

    void SetText(std::string text);
    const std::string& RichText() const { return text_; }
    // The text without its tags: what the player reads.
    std::string PlainText() const { return TextLayout::StripTags(text_); }
    void SetStyle(const TextStyle& style) {
        style_ = style;
        dirty_ = true;
    }
    const TextStyle& Style() const { return style_; }
    void SetColor(Color color) {
        style_.color = color;
        dirty_ = true;
    }
    void SetFontSize(float size) {
        style_.size = size;
        dirty_ = true;
    }
    // The layout for the current box (laid out on demand).
    const LaidOutText& Layout(Render::FontMetrics& fonts);

    void Draw(DrawContext& context, const LayoutBox& box) override;
    std::string DisplayText() const override { return PlainText(); }
    std::string Describe() const override { return "Text"; }

private:
    std::string text_;
    TextStyle style_;
    LaidOutText layout_;
    Vec2 laidOutSize_{-1, -1};
    bool dirty_ = true;
};

}  // namespace Velmora::UI
