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

// Covers ASCII letters, digits and punctuation alike, so "3.5" or "a-b" counts as one word without
// a break inside.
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

// The kinds of writing a Japanese phrase is made of.
enum class Script : uint8_t { Kanji, Hiragana, Katakana, Latin, Other };

Script ScriptOf(char32_t c) {
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) || c == U'々' ||
        c == U'〆')
        return Script::Kanji;
    if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
    if ((c >= 0x30A1 && c <= 0x30FA) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F) || c == U'ヽ' ||
        c == U'ヾ')
        return Script::Katakana;
    if ((c < 0x80 && std::isalnum(static_cast<int>(c))) || (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
        (c >= 0xFF41 && c <= 0xFF5A))
        return Script::Latin;
    return Script::Other;
}

// The script of each glyph; the long-vowel mark belongs to the word it lengthens.
std::vector<Script> ScriptsOf(std::span<const Glyph> glyphs) {
    std::vector<Script> scripts(glyphs.size(), Script::Other);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t c = glyphs[i].cp;
        scripts[i] = (c == U'ー' || c == U'ｰ') && i > 0 ? scripts[i - 1] : ScriptOf(c);
    }
    return scripts;
}

// Particles that end a phrase after a word: は が を も へ after any word, に で と の や after a
// katakana or Latin one (after kanji they are as often the word's own ending).
bool EndsPhraseAfter(char32_t particle, Script word) {
    if (word == Script::Hiragana || word == Script::Other) return false;
    if (std::u32string_view(U"はがをもへ").find(particle) != std::u32string_view::npos) return true;
    return word != Script::Kanji && std::u32string_view(U"にでとのや").find(particle) != std::u32string_view::npos;
}

// Does a new phrase (文節) begin before glyph k? A phrase is a word in kanji, katakana or Latin letters
// with the kana that follow it (its ending, particles, auxiliaries): "敵を" "倒すと" "スペルカードが"
// "もらえるよ。". A line broken only there never splits a word nor strands an ending. Punctuation and
// spaces end a phrase, opening brackets begin one, and a particle right after a word ends one.
bool PhraseBreak(std::span<const Glyph> glyphs, std::span<const Script> scripts, size_t k) {
    const Glyph& a = glyphs[k - 1];
    const Glyph& b = glyphs[k];
    const Script sa = scripts[k - 1], sb = scripts[k];
    if (!CanBreakBetween(a.cp, b.cp, false)) return false;
    if (a.cp == U' ' || a.cp == U'\u3000' || NoEnd(b.cp)) return true;
    if (sa == Script::Other) return sb != Script::Other;
    if (sa != Script::Hiragana) return false;
    if (sb != Script::Hiragana) return true;
    if (a.cp == U'を') return true;
    return k >= 2 && EndsPhraseAfter(a.cp, scripts[k - 2]);
}

float Width(std::span<const Glyph> glyphs) {
    float width = 0;
    for (const Glyph& g : glyphs) width += g.advance;
    return width;
}

size_t CountVisible(std::span<const Glyph> glyphs) {
    size_t n = 0;
    for (const Glyph& g : glyphs) n += g.cp != U' ' ? 1 : 0;
    return n;
}

void TrimTrailingSpaces(std::vector<Glyph>& line) {
    while (!line.empty() && line.back().cp == U' ') line.pop_back();
}

bool IsKanaOrMark(Script s) { return s == Script::Hiragana || s == Script::Other; }

// A line cut at k keeps enough to stand as a line: a word or three characters, and a quarter of the box.
bool KeepsEnough(std::span<const Glyph> kept, std::span<const Script> scripts, float boxWidth) {
    const bool word = std::any_of(scripts.begin(), scripts.end(), [](Script s) { return !IsKanaOrMark(s); });
    return (word || CountVisible(kept) >= 3) && Width(kept) >= boxWidth / 4;
}

// Where a line too wide for the box is cut: the index of the first glyph that goes down. The last
// phrase boundary that leaves the line full enough; else the last change of script (between a word's
// kanji and its kana ending, say), so that a katakana word like スペルカード stays whole; else the last
// place the rules allow; else one inside a Latin word; and where the line is all marks that may not
// start one, before its last glyph rather than let it overflow.
size_t BreakPoint(const std::vector<Glyph>& line, float boxWidth) {
    const std::vector<Script> scripts = ScriptsOf(line);
    const std::span<const Glyph> all(line);
    const std::span<const Script> allScripts(scripts);
    for (size_t k = line.size() - 1; k > 0; --k) {
        if (PhraseBreak(all, allScripts, k) && KeepsEnough(all.first(k), allScripts.first(k), boxWidth)) return k;
    }
    for (size_t k = line.size() - 1; k > 0; --k) {
        if (scripts[k - 1] != scripts[k] && CanBreakBetween(line[k - 1].cp, line[k].cp, false) &&
            CountVisible(all.first(k)) >= 2)
            return k;
    }
    for (const bool splitWords : {false, true}) {
        for (size_t k = line.size() - 1; k > 0; --k) {
            if (CanBreakBetween(line[k - 1].cp, line[k].cp, splitWords)) return k;
        }
    }
    return line.size() - 1;
}

// A paragraph's last line of one or two kana ("よ。", "す") takes company from the end of the line
// above: its last phrase, or else as few characters as make three (between scripts where it can), where
// that line keeps two, the break is allowed and the moved part still fits.
void KeepLastLineCompany(std::vector<Glyph>& above, std::vector<Glyph>& last, float boxWidth) {
    TrimTrailingSpaces(last);
    if (last.empty() || CountVisible(last) > 2 || above.size() < 3) return;
    const std::vector<Script> lastScripts = ScriptsOf(last);
    if (!std::all_of(lastScripts.begin(), lastScripts.end(), IsKanaOrMark)) return;
    if (std::any_of(last.begin(), last.end(), [](const Glyph& g) { return IsWordChar(g.cp); })) return;
    const std::vector<Script> scripts = ScriptsOf(above);
    const float lastWidth = Width(last);
    const auto fits = [&](size_t k) {
        return lastWidth + Width(std::span<const Glyph>(above).subspan(k)) <= boxWidth + 0.01f;
    };
    const auto move = [&](size_t k) {
        last.insert(last.begin(), above.begin() + static_cast<std::ptrdiff_t>(k), above.end());
        above.resize(k);
        TrimTrailingSpaces(above);
    };
    const size_t needed = 3 - CountVisible(last);
    for (size_t k = above.size() - 1; k >= 2 && fits(k); --k) {
        if (PhraseBreak(above, scripts, k)) return move(k);
    }
    for (const bool betweenScripts : {true, false}) {
        for (size_t k = above.size() - 1; k >= 2 && fits(k); --k) {
            if (betweenScripts && scripts[k - 1] == scripts[k]) continue;
            if (above.size() - k >= needed && CanBreakBetween(above[k - 1].cp, above[k].cp, false)) return move(k);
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
            KeepLastLineCompany(lines[lines.size() - 2], lines.back(), boxWidth);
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
            const size_t breakAt = BreakPoint(line, boxWidth);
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
    // Colours and bold change only once the tag is accepted, so on 0 the caller can treat the '<'
    // as plain text.
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(1, close - 1);
    if (tag == "b") {
        ++bold;
    } else if (tag == "/b") {
        // Depth is counted so that an inner "</b>" leaves the outer one in force; the floor at 0
        // keeps a stray close from cancelling the next "<b>".
        bold = std::max(0, bold - 1);
    } else if (tag == "/color") {
        // The base colour stays at the bottom, so colors.back() is valid however many closing tags
        // come.
        if (colors.size() > 1) colors.pop_back();
    } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // The size check keeps a lone quote, which is its own first and last character, from being
        // cut to a negative length.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        const auto color = TextLayout::ParseColor(value);
        if (!color) return 0;
        // Tag alpha multiplies the style's, so faded text fades its tagged parts too: "#ff000080"
        // in a style of alpha 0.5 gives about 0.25.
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
            // Skips just the one byte, so decoding picks up again at the next: E3 41 gives a
            // replacement character and then "A".
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Adds to the end of out, with six bits in each continuation byte: U+3042 becomes E3 81 82.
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
        // "#ff000080" reads as 0xff000080: the shift leaves 0xff0000 for the colour, and the low
        // byte 0x80 gives an alpha of about 0.5.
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
