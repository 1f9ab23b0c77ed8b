#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>

namespace Velmora::UI {
namespace {

struct Glyph {
    char32_t cp;
    Color color;
    bool bold;
    float advance;
};

// Characters that must not begin a line: closing brackets and quotes, punctuation, the long-vowel
// mark and iteration marks, small kana.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！‼⁇⁈⁉ー―‐〜～…‥）」』】〕〉》］｝〟’”ゝゞヽヾ々ぁぃぅぇぉっゃゅょゎゕゖ"
    U"ァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ)]},.!?:;%";
// Characters that must not end a line (opening brackets and quotes).
constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《［｛〝‘“([{";

bool IsWordChar(char32_t c) { return c < 0x80 && c != U' ' && c != U'\n'; }
bool NoStart(char32_t c) { return kNoLineStart.find(c) != std::u32string_view::npos; }
bool NoEnd(char32_t c) { return kNoLineEnd.find(c) != std::u32string_view::npos; }

// May a line break between a and b? Spaces stay at the end of the line they follow; `splitWords` lets
// a Latin word too long for the line be cut, still keeping the marks in their place.
bool CanBreakBetween(char32_t a, char32_t b, bool splitWords) {
    if (b == U' ' || NoStart(b)) return false;
    if (a == U' ') return true;
    if (NoEnd(a)) return false;
    return splitWords || !IsWordChar(a) || !IsWordChar(b);
}

float Width(std::span<const Glyph> glyphs) {
    float width = 0;
    for (const Glyph& g : glyphs) width += g.advance;
    return width;
}

void TrimTrailingSpaces(std::vector<Glyph>& line) {
    while (!line.empty() && line.back().cp == U' ') line.pop_back();
}

// Where a line too wide for the box is cut: the index of the first glyph that goes down. The last place
// the rules allow; else one inside a Latin word; and where the line is all marks that may not start
// one, before its last glyph rather than let it overflow.
size_t BreakPoint(const std::vector<Glyph>& line) {
    for (const bool splitWords : {false, true}) {
        for (size_t k = line.size() - 1; k > 0; --k) {
            if (CanBreakBetween(line[k - 1].cp, line[k].cp, splitWords)) return k;
        }
    }
    return line.size() - 1;
}

// A paragraph's last line holding one Japanese character alone takes the end of the line above with it,
// where that line can give it (it keeps two characters, the break is allowed) and the two still fit.
void KeepLastCharacterCompany(std::vector<Glyph>& above, std::vector<Glyph>& last, float boxWidth) {
    TrimTrailingSpaces(last);
    if (last.size() != 1 || IsWordChar(last.front().cp) || above.size() < 3) return;
    float moved = last.front().advance;
    for (size_t k = above.size() - 1; k >= 2; --k) {
        moved += above[k].advance;
        if (moved > boxWidth + 0.01f) return;
        if (CanBreakBetween(above[k - 1].cp, above[k].cp, false)) {
            last.insert(last.begin(), above.begin() + static_cast<std::ptrdiff_t>(k), above.end());
            above.resize(k);
            TrimTrailingSpaces(above);
            return;
        }
    }
}

// Glyphs into lines: at every "\n" and, when wrapping, wherever a line grows wider than the box.
std::vector<std::vector<Glyph>> BreakLines(const std::vector<Glyph>& glyphs, bool wrap, float boxWidth) {
    std::vector<std::vector<Glyph>> lines(1);
    size_t paragraphStart = 0;
    float width = 0;  // of the last line
    const auto endParagraph = [&] {
        if (wrap && lines.size() - paragraphStart >= 2) {
            KeepLastCharacterCompany(lines[lines.size() - 2], lines.back(), boxWidth);
        }
    };
    for (const Glyph& g : glyphs) {
        if (g.cp == U'\n') {
            endParagraph();
            lines.emplace_back();
            paragraphStart = lines.size() - 1;
            width = 0;
            continue;
        }
        lines.back().push_back(g);
        width += g.advance;
        // A space may hang past the edge; the next character breaks the line.
        while (wrap && g.cp != U' ' && lines.back().size() > 1 && width > boxWidth + 0.01f) {
            auto& line = lines.back();
            const size_t breakAt = BreakPoint(line);
            std::vector<Glyph> carried(line.begin() + static_cast<std::ptrdiff_t>(breakAt), line.end());
            line.resize(breakAt);
            TrimTrailingSpaces(line);
            width = Width(carried);
            lines.push_back(std::move(carried));
        }
    }
    endParagraph();
    return lines;
}

struct NamedColor {
    std::string_view name;
    unsigned hex;
};
constexpr std::array<NamedColor, 12> kNamedColors{{{"red", 0xff0000},
                                                   {"green", 0x008000},
                                                   {"blue", 0x0000ff},
                                                   {"yellow", 0xffff00},
                                                   {"white", 0xffffff},
                                                   {"black", 0x000000},
                                                   {"orange", 0xffa500},
                                                   {"cyan", 0x00ffff},
                                                   {"magenta", 0xff00ff},
                                                   {"grey", 0x808080},
                                                   {"gray", 0x808080},
                                                   {"lime", 0x00ff00}}};

// Reads one tag at text[0] == '<'; returns its length, or 0 when it is not a tag we understand.
size_t ReadTag(std::string_view text, std::vector<Color>& colors, int& bold, const Color& base) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(1, close - 1);
    if (tag == "b") {
        ++bold;
    } else if (tag == "/b") {
        bold = std::max(0, bold - 1);
    } else if (tag == "/color") {
        if (colors.size() > 1) colors.pop_back();
    } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        const auto color = TextLayout::ParseColor(value);
        if (!color) return 0;
        colors.push_back({color->r, color->g, color->b, color->a * base.a});
    } else {
        return 0;
    }
    return close + 1;
}

}  // namespace

std::vector<char32_t> TextLayout::Decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool valid = i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void TextLayout::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::optional<Color> TextLayout::ParseColor(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        if (hex.size() == 6) return Color::Rgb(value);
        return Color::Rgb(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
    }
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& named : kNamedColors) {
        if (named.name == lower) return Color::Rgb(named.hex);
    }
    return std::nullopt;
}

std::string TextLayout::StripTags(std::string_view rich) {
    std::string out;
    std::vector<Color> colors{Color{}};
    int bold = 0;
    for (size_t i = 0; i < rich.size();) {
        if (rich[i] == '<') {
            if (const size_t n = ReadTag(rich.substr(i), colors, bold, Color{})) {
                i += n;
                continue;
            }
        }
        out.push_back(rich[i]);
        ++i;
    }
    return out;
}

LaidOutText TextLayout::Layout(std::string_view rich, const TextStyle& style, Vec2 box, Render::FontMetrics& fonts) {
    // 1. Glyphs with their colours; '\n' stays as a glyph.
    std::vector<Glyph> glyphs;
    {
        std::vector<Color> colors{style.color};
        int bold = style.bold ? 1 : 0;
        size_t i = 0;
        while (i < rich.size()) {
            if (rich[i] == '<') {
                if (const size_t n = ReadTag(rich.substr(i), colors, bold, style.color)) {
                    i += n;
                    continue;
                }
            }
            size_t j = i + 1;
            while (j < rich.size() && rich[j] != '<') ++j;
            for (char32_t cp : Decode(rich.substr(i, j - i))) {
                if (cp == U'\r') continue;
                glyphs.push_back({cp, colors.back(), bold > 0, cp == U'\n' ? 0 : fonts.Advance(cp, style.size)});
            }
            i = j;
        }
    }

    // 2. Lines.
    const auto lines = BreakLines(glyphs, style.wrap, box.x);

    // 3. Runs, aligned in the box.
    LaidOutText out;
    const float lineHeight = fonts.LineHeight(style.size) * style.lineSpacing;
    out.height = lineHeight * static_cast<float>(lines.size());
    float top = 0;
    if (style.vAlign == VAlign::Middle) top = (box.y - out.height) / 2;
    if (style.vAlign == VAlign::Bottom) top = box.y - out.height;
    // The em box sits centred in its line.
    const float toBaseline = (lineHeight - style.size) / 2 + fonts.Ascent(style.size);
    for (size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        float lineWidth = 0;
        std::string plain;
        for (const Glyph& g : line) {
            lineWidth += g.advance;
            Append(plain, g.cp);
        }
        out.lines.push_back(std::move(plain));
        out.width = std::max(out.width, lineWidth);
        float x = 0;
        if (style.hAlign == HAlign::Center) x = (box.x - lineWidth) / 2;
        if (style.hAlign == HAlign::Right) x = box.x - lineWidth;
        const float baseline = top + lineHeight * static_cast<float>(li) + toBaseline;
        size_t k = 0;
        while (k < line.size()) {
            Render::TextRun run;
            run.x = x;
            run.baseline = baseline;
            run.size = style.size;
            run.color = line[k].color;
            run.bold = line[k].bold;
            run.outline = style.outline;
            while (k < line.size() && line[k].color == run.color && line[k].bold == run.bold) {
                Append(run.utf8, line[k].cp);
                x += line[k].advance;
                ++k;
            }
            out.runs.push_back(std::move(run));
        }
    }
    return out;
}

}  // namespace Velmora::UI
