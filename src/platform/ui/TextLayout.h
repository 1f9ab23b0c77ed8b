#pragma once
// Lays out rich text into lines of single-colour runs. Understands "<color=red>…</color>" (names or
// #RRGGBB / #RRGGBBAA) and "<b>…</b>"; other tags stay as text. Lines break at "\n" and, when
// wrapping, between phrases: a word in kanji, katakana or Latin letters with the kana that follow it
// (so "スペルカード" and "できません。" stay whole), falling back to a change of script and then to any
// two Japanese characters when a phrase is longer than the line. The Japanese rules keep closing
// brackets, small kana, the long-vowel mark and punctuation off a line's start and opening brackets off
// its end (a line of nothing but such marks is cut all the same), and a paragraph's last line of one or
// two characters takes company from the line above.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RenderFrame.h"

namespace Velmora::UI {

enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 28;
    Color color{1, 1, 1, 1};
    bool bold = false;
    Color outline{0, 0, 0, 0};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1;
};

struct LaidOutText {
    // Runs relative to the box's top-left corner, in unscaled box units.
    std::vector<Render::TextRun> runs;
    std::vector<std::string> lines;  // plain text of each line
    float width = 0;                 // of the widest line
    float height = 0;
};

class TextLayout {
public:
    static LaidOutText Layout(std::string_view rich, const TextStyle& style, Vec2 box, Render::FontMetrics& fonts);
    static std::string StripTags(std::string_view rich);
    static std::optional<Color> ParseColor(std::string_view text);
    static std::vector<char32_t> Decode(std::string_view utf8);
    static void Append(std::string& out, char32_t codepoint);
};

}  // namespace Velmora::UI
