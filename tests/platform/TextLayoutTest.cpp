// Rich-text tags and Japanese line breaking, measured with the headless fixed-width metrics
// (full-width characters 1 em, others ½ em).
#include <gtest/gtest.h>

#include "platform/RenderFrame.h"
#include "platform/ui/TextLayout.h"

namespace Velmora::UI {
namespace {

std::vector<std::string> Lines(std::string_view text, float widthInEm) {
    Render::FixedFontMetrics fonts;
    TextStyle style;
    style.size = 10;
    return TextLayout::Layout(text, style, {widthInEm * 10, 100}, fonts).lines;
}

TEST(TextLayoutTest, BreaksJapaneseKeepingPunctuationAndBracketsInPlace) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Between any two kana.
        {"あいうえおかきく", 5, {"あいうえお", "かきく"}},
        // "。" may not start a line: the character before it moves down with it.
        {"あいうえお。かき", 5, {"あいうえ", "お。かき"}},
        // A small kana may not start a line either, nor the long-vowel mark or a wave dash.
        {"あいうえおっと", 5, {"あいうえ", "おっと"}},
        {"あいうえおーる", 5, {"あいうえ", "おーる"}},
        {"あいうえお～", 5, {"あいう", "えお～"}},
        // Closing marks in a row go down together with the character before them.
        {"あいうえ」。か", 4, {"あいう", "え」。か"}},
        // "「" may not end a line.
        {"あいう「えお」", 4, {"あいう", "「えお」"}},
        // A line of nothing but closing marks is cut all the same rather than run past the edge.
        {"」」」」」", 3, {"」」」", "」」"}},
        // Latin words break at spaces, not inside.
        {"Velmora is here", 4, {"Velmora", "is here"}},
        // A word longer than the line is cut; where "。" follows it, a letter goes down with the mark.
        {"abcdefghijkl", 3, {"abcdef", "ghijkl"}},
        {"abcdefgh。", 4, {"abcdefg", "h。"}},
        // A last line of one or two characters takes company from the line above, to make three...
        {"あいうえおか", 5, {"あいう", "えおか"}},
        {"あいうえおかき", 5, {"あいうえ", "おかき"}},
        {"あいうえっか", 5, {"あいう", "えっか"}},
        // ...but not where the line above would keep fewer than two characters or cannot be cut.
        {"あいう", 2, {"あい", "う"}},
        {"あ」」」」え", 5, {"あ」」」」", "え"}},
        // Between phrases: a word with the kana after it stays together, endings are never stranded.
        {"ボーナスがもらえるよ。", 8, {"ボーナスが", "もらえるよ。"}},
        {"今は召喚できません。", 8, {"今は", "召喚できません。"}},
        {"名前を入力してください。", 10, {"名前を", "入力してください。"}},
        {"このデータを削除しますか？", 10, {"このデータを", "削除しますか？"}},
        {"敵を倒してスペルカードを放とう", 8, {"敵を倒して", "スペルカードを", "放とう"}},
        // A katakana word stays whole where the line breaks between scripts instead; a last line of
        // kanji may stand short.
        {"スペルカード発動", 7, {"スペルカード", "発動"}},
        // A phrase longer than the line is cut all the same.
        {"スペルカードクールタイム", 5, {"スペルカー", "ドクールタ", "イム"}},
        // A Latin word alone on the last line stays as it is.
        {"one two x", 4, {"one two", "x"}},
        // Explicit new lines; each paragraph keeps its own last line.
        {"あ\nい", 10, {"あ", "い"}},
        {"あいうえおか\nき", 5, {"あいう", "えおか", "き"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(TextLayoutTest, ColorTagsMakeRunsAndStayOutOfThePlainText) {
    Render::FixedFontMetrics fonts;
    TextStyle style;
    style.size = 10;
    style.hAlign = HAlign::Left;
    const auto laid =
        TextLayout::Layout("HP <color=red>120</color> / <color=#00ff0080>x</color>", style, {500, 50}, fonts);
    ASSERT_EQ(laid.runs.size(), 4u);
    EXPECT_EQ(laid.runs[0].utf8, "HP ");
    EXPECT_EQ(laid.runs[1].utf8, "120");
    EXPECT_EQ(laid.runs[1].color, Color::Rgb(0xff0000));
    EXPECT_FLOAT_EQ(laid.runs[1].x, 15);  // after three half-width characters
    EXPECT_EQ(laid.runs[3].color, Color::Rgb(0x00ff00, 128 / 255.0f));
    EXPECT_EQ(TextLayout::StripTags("HP <color=red>120</color>"), "HP 120");
}

TEST(TextLayoutTest, UnknownOrBrokenTagsStayAsText) {
    EXPECT_EQ(TextLayout::StripTags("a<i>b</i>"), "a<i>b</i>");
    EXPECT_EQ(TextLayout::StripTags("<color=nosuch>x</color>"), "<color=nosuch>x");
    EXPECT_EQ(TextLayout::StripTags("1 < 2"), "1 < 2");
}

TEST(TextLayoutTest, InvalidUtf8BecomesReplacementCharacters) {
    const auto cps = TextLayout::Decode(
        "a\xff"
        "b\xe3\x81");
    EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
}

}  // namespace
}  // namespace Velmora::UI
