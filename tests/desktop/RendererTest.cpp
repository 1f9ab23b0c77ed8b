// The OpenGL renderer against hand-built frames, read back from the picture it draws.
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "platform/Log.h"
#include "platform/ui/TextLayout.h"

namespace Velmora::Testing {
namespace {

const Color kRed = Color::Rgb(0xff0000);
const Color kBlue = Color::Rgb(0x0000ff);
const Color kGreen = Color::Rgb(0x00ff00);
// Dark grey and not black, so a pixel that kept the clear colour can be told from one that was
// never written.
const Color kBackground = Color::Rgb(0x202020);

// A frame with nothing in it but its clear colour; the tests push what they need into it.
Render::Frame Flat(Color clear = kBackground) {
    Render::Frame frame;
    frame.clearColor = clear;
    return frame;
}

class RendererTest : public DesktopTest {
protected:
    // Runs after every test of this file, as the fixtures below all derive from this one. The
    // errors are counted before the base class tears down, and EXPECT, unlike ASSERT, lets that
    // teardown follow a failure.
    void TearDown() override {
        EXPECT_EQ(Gl().ErrorCount(), 0) << "OpenGL errors were raised";
        DesktopTest::TearDown();
    }
};

TEST_F(RendererTest, QuadsLandWhereTheDesignPutsThem) {
    Render::Frame frame = Flat();
    frame.ui.push_back(QuadItem({100, 100, 200, 100}, kRed, kRed));
    frame.ui.push_back(QuadItem({100, 400, 200, 300}, kBlue, kGreen));
    // The corner radius of 60 puts the arc's centre at (460, 460). The probe at (402, 402) is 58 ·
    // √2 ≈ 82 away from it, so it lies outside the arc, while (401, 500) is on the straight part
    // of the edge.
    frame.ui.push_back(QuadItem({400, 400, 200, 200}, kRed, kRed, 60));
    // Drawn later, so it covers the first quad's right half.
    frame.ui.push_back(QuadItem({200, 100, 100, 100}, kGreen, kGreen));
    const auto image = DrawAndRead(frame);
    // At this size one design unit is one pixel, which the probe coordinates below depend on.
    ASSERT_EQ(image.width, 750);
    ASSERT_EQ(image.height, 1334);

    struct Case {
        const char* what;
        int x, y;
        Color expected;
        int tolerance;
    } cases[] = {
        {"flat quad", 150, 150, kRed, 0},
        {"later quad on top", 250, 150, kGreen, 0},
        {"just outside the quad", 99, 150, kBackground, 0},
        {"gradient top", 200, 401, kBlue, 8},
        {"gradient bottom", 200, 698, kGreen, 8},
        {"gradient middle", 200, 550, Color{0, 0.5f, 0.5f, 1}, 8},
        {"rounded panel centre", 500, 500, kRed, 0},
        {"rounded panel edge middle", 401, 500, kRed, 0},
        {"rounded corner cut away", 402, 402, kBackground, 0},
    };
    // Flat colours must match exactly; the gradient probes get some room because even the first
    // row is already a little way into the blend.
    for (const auto& c : cases) {
        EXPECT_LE(Distance(PixelAt(image, c.x, c.y), ToRgb(c.expected)), c.tolerance) << c.what;
    }
}

TEST_F(RendererTest, APictureStaysReadableAfterItIsShown) {
    // Has to come before the first draw: reading with no picture must give an error result, not
    // arbitrary pixels.
    EXPECT_FALSE(Gl().ReadPixels().ok()) << "nothing drawn yet";
    Render::Frame frame = Flat(kRed);
    frame.ui.push_back(TextItem("スクリーンショット", 100, 300, 40, Color{}));
    const auto beforeShown = DrawAndRead(frame);
    // OpenGL leaves the back buffer undefined after a swap, so a picture read from there could be
    // lost or be an older one. The second call, with no draw before it, would show that too.
    Backend().EndFrame();
    Backend().EndFrame();  // a frame without drawing in between
    auto afterShown = Gl().ReadPixels();
    ASSERT_TRUE(afterShown.ok()) << afterShown.error();
    EXPECT_EQ(afterShown->rgba, beforeShown.rgba);
}

TEST_F(RendererTest, ClipsCutQuadsAndUnbalancedPopsAreHarmless) {
    Render::Frame frame = Flat();
    Render::DrawItem push;
    push.kind = Render::DrawItem::Kind::PushClip;
    // The clip covers 100 to 199 on both axes and the red quad 50 to 349, so only their overlap
    // may turn red. The probes at (60, 60) and (250, 150) are inside the quad but outside the
    // clip.
    push.quad.rect = {100, 100, 100, 100};
    frame.ui.push_back(push);
    frame.ui.push_back(QuadItem({50, 50, 300, 300}, kRed, kRed));
    Render::DrawItem pop;
    pop.kind = Render::DrawItem::Kind::PopClip;
    frame.ui.push_back(pop);
    // This pop has no push to match. The blue quad after it shows that the extra pop neither
    // brings a clip back nor stops the drawing.
    frame.ui.push_back(pop);
    frame.ui.push_back(QuadItem({500, 500, 50, 50}, kBlue, kBlue));
    const auto image = DrawAndRead(frame);
    EXPECT_EQ(Distance(PixelAt(image, 150, 150), ToRgb(kRed)), 0);
    EXPECT_EQ(Distance(PixelAt(image, 60, 60), ToRgb(kBackground)), 0) << "outside the clip";
    EXPECT_EQ(Distance(PixelAt(image, 250, 150), ToRgb(kBackground)), 0) << "outside the clip";
    EXPECT_EQ(Distance(PixelAt(image, 525, 525), ToRgb(kBlue)), 0) << "after the pops nothing is clipped";
}

TEST_F(RendererTest, TexturesAreSampledTopRowFirst) {
    Render::TextureData texture;
    texture.width = 2;
    texture.height = 2;
    // Four different colours, so a flip along either axis, or a swap of the two, changes at least
    // one probe.
    texture.rgba = {255, 0, 0,   255, 0,   255, 0,   255,   // top: red, green
                    0,   0, 255, 255, 255, 255, 255, 255};  // bottom: blue, white
    const auto id = Gl().RegisterTexture(texture);
    Render::Frame frame = Flat();
    auto item = QuadItem({100, 100, 200, 200}, Color{}, Color{});
    item.quad.texture = id;
    frame.ui.push_back(item);
    const auto image = DrawAndRead(frame);
    // Each texel covers 100 × 100 pixels with its centre 50 in from the quad's edge. Probes 10 in
    // from the corners lie outside the centres, where neighbouring texels do not blend in.
    EXPECT_LE(Distance(PixelAt(image, 110, 110), {255, 0, 0}), 3);
    EXPECT_LE(Distance(PixelAt(image, 290, 110), {0, 255, 0}), 3);
    EXPECT_LE(Distance(PixelAt(image, 110, 290), {0, 0, 255}), 3);
    EXPECT_LE(Distance(PixelAt(image, 290, 290), {255, 255, 255}), 3);
}

TEST_F(RendererTest, ATextureWithMissingPixelsIsRefusedNotRead) {
    Render::TextureData broken;
    broken.width = 64;
    broken.height = 64;
    broken.rgba.resize(16);  // far fewer than 64 × 64 × 4
    // Emptied first, so that a matching line can only come from the registration below.
    Log::ClearRecent();
    const auto id = Gl().RegisterTexture(broken);
    // A refused texture still gets an id, so callers can go on drawing with it; the quad then
    // leaves the background as it was.
    EXPECT_NE(id, 0u);
    bool logged = false;
    for (const auto& line : Log::Recent()) logged = logged || line.find("not uploaded") != std::string::npos;
    EXPECT_TRUE(logged);
    Render::Frame frame = Flat();
    auto item = QuadItem({100, 100, 100, 100}, Color{}, Color{});
    item.quad.texture = id;
    frame.ui.push_back(item);
    const auto image = DrawAndRead(frame);
    EXPECT_EQ(Distance(PixelAt(image, 150, 150), ToRgb(kBackground)), 0) << "drawn see-through";
}

TEST_F(RendererTest, JapaneseTextIsDrawnWhereTheRealFontMeasuresIt) {
    const std::string text = "ベルモラの冒険へ";
    const float size = 48;
    float width = 0;
    // Adds up the advances glyph by glyph: 8 glyphs at 48 should come to about 384, give or take
    // 38.
    for (char32_t cp : std::u32string(U"ベルモラの冒険へ")) width += Gl().Fonts().Advance(cp, size);
    // A full-width font: every one of these glyphs about one em wide.
    EXPECT_NEAR(width, 8 * size, 8 * size * 0.1);

    Render::Frame frame = Flat(Color::Rgb(0x000000));
    frame.ui.push_back(TextItem(text, 100, 300, size, Color::Rgb(0xffffff)));
    const auto image = DrawAndRead(frame);
    // Ink lies between the left edge and the measured width, above the baseline, and nowhere else.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    // Searches the full width of the picture and not just the text's box, so ink that strayed to
    // the left or right moves the bounds. If nothing is lit, `right` stays -1 and the assert below
    // stops the test.
    for (int y = 200; y < 400; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (PixelAt(image, x, y).g > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_NEAR(left, 100, 8);
    EXPECT_NEAR(right, 100 + width, 12);
    EXPECT_GT(top, 300 - size);
    // Some strokes dip below the baseline at 300; up to 0.3 of the size, about 14 pixels, is
    // allowed for them.
    EXPECT_LE(bottom, 300 + size * 0.3);
    EXPECT_EQ(Gl().CachedTextRuns(), 1u);
}

TEST_F(RendererTest, TextRunsNotDrawnForAWhileLeaveTheCache) {
    Render::Frame counter = Flat();
    for (int i = 0; i < 5; ++i) {
        // Each text differs by its number, so each draw adds a run of its own to the cache.
        counter.ui = {TextItem("ゴールド " + std::to_string(i), 10, 100, 24, Color{})};
        Gl().Draw(counter);
    }
    EXPECT_EQ(Gl().CachedTextRuns(), 5u);
    // `counter` still holds the last text, which is therefore used in each of these frames. One
    // draw more than kKeepFrames takes the four older runs past their time.
    for (int64_t i = 0; i <= Sdl::TextCache::kKeepFrames; ++i) Gl().Draw(counter);
    EXPECT_EQ(Gl().CachedTextRuns(), 1u) << "only the run still drawn stays";
}

TEST_F(RendererTest, OutlinedTextShowsTheOutlineColourAroundTheGlyphs) {
    Render::Frame frame = Flat(Color::Rgb(0x000000));
    auto item = TextItem("ー", 100, 300, 64, Color::Rgb(0xffffff));
    item.text.outline = kRed;
    frame.ui.push_back(item);
    const auto image = DrawAndRead(frame);
    int red = 0, white = 0;
    for (int y = 200; y < 330; ++y) {
        for (int x = 90; x < 200; ++x) {
            const Rgb p = PixelAt(image, x, y);
            // Adds 1 for each match. Blended pixels, with green from 60 to 200, count for neither
            // colour, so soft edges cannot pass for outline or glyph.
            red += p.r > 200 && p.g < 60;
            white += p.r > 200 && p.g > 200;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
}

TEST_F(RendererTest, BoldThickensTheStrokesAndKeepsThemApartAndTheRunItsWidth) {
    // The ten-fold summon's NEW mark: a bold W at a size the game draws, beside the regular one.
    const float size = 32;
    const float advance = Gl().Fonts().Advance(U'W', size);
    Render::Frame frame = Flat(Color::Rgb(0x000000));
    // The two letters stand 200 units apart, so the 70-pixel windows measured around x = 100 and x
    // = 300 never overlap. Bounds are compared after subtracting each letter's own start.
    frame.ui.push_back(TextItem("W", 100, 300, size, Color::Rgb(0xffffff)));
    auto bold = TextItem("W", 300, 300, size, Color::Rgb(0xffffff));
    bold.text.bold = true;
    frame.ui.push_back(bold);
    const auto image = DrawAndRead(frame);
    struct Ink {
        int pixels = 0, left = 1 << 20, right = -1;
    };
    // Collects the ink of the letter starting at `x0`: the number of pixels at least half lit and
    // their left and right ends. The starting bounds are out of reach, so the first pixel replaces
    // both.
    const auto measure = [&](int x0) {
        Ink ink;
        for (int y = 300 - static_cast<int>(size); y < 310; ++y) {
            for (int x = x0 - 10; x < x0 + 60; ++x) {
                if (PixelAt(image, x, y).g < 128) continue;
                ++ink.pixels;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    };
    // Strokes across a row: runs of solid ink, the gaps between them visibly lighter.
    const auto strokes = [&](int x0, int y) {
        int count = 0;
        for (int x = x0 - 10, inside = 0; x < x0 + 60; ++x) {
            const int now = PixelAt(image, x, y).g >= 180;
            count += now && !inside;
            inside = now;
        }
        return count;
    };
    const Ink regular = measure(100), heavy = measure(300);
    ASSERT_GT(regular.pixels, 0) << "no W drawn";
    EXPECT_GT(heavy.pixels, regular.pixels * 1.2) << "bold looks like the regular weight";
    // Wherever the regular W's strokes stand apart (its middle rows show three or four), the bold
    // one's do too, but for a row or two where the gaps narrow to the V's points.
    int rowsApart = 0, runTogether = 0;
    for (int y = 300 - static_cast<int>(size); y < 300; ++y) {
        // Rows where the regular letter itself shows fewer than three strokes say nothing about
        // merging and are left out.
        if (strokes(100, y) < 3) continue;
        ++rowsApart;
        runTogether += strokes(300, y) < 3;
    }
    // Without enough rows to compare, the next check would pass without having tested anything.
    EXPECT_GE(rowsApart, 5);
    EXPECT_LE(runTogether, 2) << "the bold W's strokes run together on " << runTogether << " of " << rowsApart << " rows";
    // Thicker by a pixel or two on each side, not smeared to the right past its advance.
    EXPECT_GE(heavy.left - 300, regular.left - 100 - 2);
    EXPECT_LE(heavy.right - 300, regular.right - 100 + 2);
    // `advance` was measured without regard to weight, so bold ink going well past it would run
    // into the next glyph.
    EXPECT_LE(heavy.right - 300, static_cast<int>(advance) + 2);
}

TEST_F(RendererTest, WrappedLinesOfTheRealFontHaveAirBetweenThem) {
    // An achievement's description that wraps, laid out with the real font as a screen lays it out.
    UI::TextStyle style;
    style.size = 32;
    style.hAlign = UI::HAlign::Left;
    style.vAlign = UI::VAlign::Top;
    // 13 glyphs of about 32 units make a line of some 416, well within the 600 allowed, so only
    // the newline breaks the text and exactly two lines are expected.
    const auto laid = UI::TextLayout::Layout("霧雨の鐘楼に響く鬱蒼たる闇\n霧雨の鐘楼に響く鬱蒼たる闇", style, {600, 200}, Gl().Fonts());
    ASSERT_EQ(laid.lines.size(), 2u);
    Render::Frame frame = Flat(Color::Rgb(0x000000));
    for (const auto& run : laid.runs) {
        // Runs are placed relative to the layout's box, here put at (50, 100). The y passed on is
        // the baseline, not the top of the line.
        frame.ui.push_back(TextItem(run.utf8, 50 + run.x, 100 + run.baseline, run.size, Color::Rgb(0xffffff)));
    }
    const auto image = DrawAndRead(frame);
    // Rows with ink, top to bottom: two bands of glyphs and the rows of nothing between them.
    std::vector<bool> inked;
    for (int y = 90; y < 300; ++y) {
        bool any = false;
        for (int x = 40; x < 660 && !any; ++x) any = PixelAt(image, x, y).g > 100;
        inked.push_back(any);
    }
    int bands = 0, gap = 0, run = 0;
    // `run` counts the empty rows since the last inked one, and a band starts where ink follows an
    // empty row. Rows 0 1 1 0 0 0 1 give two bands and a gap of 3; the empty row before the first
    // band is not taken, as `bands` is still 0 then.
    for (size_t i = 0; i < inked.size(); ++i) {
        if (inked[i] && (i == 0 || !inked[i - 1])) {
            if (bands == 1) gap = run;
            ++bands;
        }
        run = inked[i] ? 0 : run + 1;
    }
    ASSERT_EQ(bands, 2) << "two lines apart, not run together";
    // At size 32 this asks for at least 6 empty rows (6.4 cut to a whole number).
    EXPECT_GE(gap, static_cast<int>(style.size * 0.2f)) << "the lines nearly touch: " << gap << " px apart";
}

TEST_F(RendererTest, TheOutlineRingsTheGlyphsAsEvenlyAboveAsBelow) {
    // A cost on a level-up button: a bold figure with a dark edge, at the size the buttons use.
    Render::Frame frame = Flat(Color::Rgb(0x000000));
    // The glyph is a plain horizontal bar, so a column through its middle meets red, white and red
    // in turn, with no other strokes to confuse the edges.
    auto item = TextItem("ー", 100, 300, 40, Color::Rgb(0xffffff));
    item.text.outline = kRed;
    frame.ui.push_back(item);
    const auto image = DrawAndRead(frame);
    // Down the middle of the bar: where the white glyph is and where its red edge is.
    int whiteTop = -1, whiteBottom = -1, redTop = -1, redBottom = -1;
    // Columns 110 to 129 stay clear of the bar's ends, where the outline curves round the side.
    for (int x = 110; x < 130; ++x) {
        for (int y = 240; y < 320; ++y) {
            const Rgb p = PixelAt(image, x, y);
            if (p.r > 200 && p.g > 200) {
                if (whiteTop < 0 || y < whiteTop) whiteTop = y;
                whiteBottom = std::max(whiteBottom, y);
            } else if (p.r > 120 && p.g < 80) {
                if (redTop < 0 || y < redTop) redTop = y;
                redBottom = std::max(redBottom, y);
            }
        }
    }
    ASSERT_GE(whiteTop, 0) << "no glyph drawn";
    ASSERT_GE(redTop, 0) << "no outline drawn";
    // With white on rows 282 to 288 and red from 280 to 290 both come to 2. An outline shifted up
    // by one row would give 3 and 1, a difference the last check does not accept.
    const int above = whiteTop - redTop, below = redBottom - whiteBottom;
    EXPECT_GE(above, 1);
    EXPECT_GE(below, 1) << "the outline does not reach below the glyph: it is drawn shifted up";
    EXPECT_LE(std::abs(above - below), 1) << above << " px of outline above the glyph, " << below << " below";
}

// A window size and the size expected of the picture read back from it, which covers the visible
// area without the bars.
struct FitCase {
    const char* what;
    int width, height;
    int pictureWidth, pictureHeight;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
// messages, so it has to stay in the namespace of FitCase.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what << " " << c.width << "×" << c.height; }

class LetterBoxedWindowTest : public RendererTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LetterBoxedWindowTest, ThePictureIsTheVisibleAreaAndBarsStayBlack) {
    const auto& c = GetParam();
    OpenWindow(c.width, c.height);
    Render::Frame frame = Flat(kBlue);
    frame.ui.push_back(QuadItem({0, 0, 750, 1334}, kRed, kRed));
    const auto image = DrawAndRead(frame);
    EXPECT_EQ(image.width, c.pictureWidth);
    EXPECT_EQ(image.height, c.pictureHeight);
    const auto& fit = Gl().Fit();
    const Vec2 centre = fit.ToPixels({375, 667});
    const auto visible = fit.VisibleArea();
    // ToPixels() answers in window pixels while the picture starts at the visible area, hence the
    // subtraction. In the 1000 × 667 window the centre is at x = 500 and the bar about 313 wide,
    // so the pixel read is near 187.
    EXPECT_EQ(Distance(PixelAt(image, static_cast<int>(centre.x) - visible.x, static_cast<int>(centre.y) - visible.y),
                       ToRgb(kRed)),
              0);
    // Compares the shapes in whole numbers, without division: 1000 · 750 = 750000 against 375 ·
    // 1334 = 500250 makes "Tall" taller than the design, while the design size itself gives
    // equality and is left out.
    if (!fit.MatchesHeight() && c.height * 750 > c.width * 1334) {
        // The layout gains height from the top edge down: below the first 1334 units the frame's colour
        // shows, not a bar.
        EXPECT_EQ(Distance(PixelAt(image, 5, 2), ToRgb(kRed)), 0);
        // In the 375 × 1000 window the scale is 0.5, so the red quad ends at row 667 and this
        // probe at row 997 lies in the added height.
        EXPECT_EQ(Distance(PixelAt(image, 5, c.pictureHeight - 3), ToRgb(kBlue)), 0);
    }
    Gl().Present();
    EXPECT_EQ(Gl().ErrorCount(), 0);
}

// The names become part of the test names, so each `what` must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LetterBoxedWindowTest,
                         ::testing::Values(FitCase{"DesignSize", 750, 1334, 750, 1334},
                                           FitCase{"Wide", 1000, 667, 375, 667}, FitCase{"Tall", 375, 1000, 375, 1000}),
                         [](const ::testing::TestParamInfo<FitCase>& p) { return std::string(p.param.what); });

// --- 3D ---

Render::Frame BattleLike(Render::MeshId ground, Render::MeshId box) {
    Render::Frame frame = Flat();
    auto& scene = frame.scene;
    scene.enabled = true;
    scene.camera.position = {0, 6, -12};
    scene.camera.target = {0, 0, 0};
    scene.light.direction = {0.0f, -1, 0.0f};  // straight down: the box's shadow falls right under it
    scene.light.ambient = Color{0.2f, 0.2f, 0.2f, 1};
    Render::MeshInstance floor;
    floor.mesh = ground;
    floor.material.color = Color::Rgb(0xc0c0c0);
    // The order matters: tests below reach the box as meshes[1] and remove it with pop_back(),
    // leaving the floor.
    scene.meshes.push_back(floor);
    Render::MeshInstance crate;
    crate.mesh = box;
    // The box has sides of 2, so it floats from y = 2 to y = 4 with open space between it and the
    // floor.
    crate.transform = Mat4::Translation({0, 3, 0});
    crate.material.color = Color::Rgb(0x3060c0);
    scene.meshes.push_back(crate);
    return frame;
}

class SceneTest : public RendererTest {
protected:
    void SetUp() override {
        // The base class goes first, because registering the meshes already needs the renderer.
        RendererTest::SetUp();
        ground_ = Gl().RegisterMesh(Plane(40));
        box_ = Gl().RegisterMesh(Box({2, 2, 2}));
    }
    // Where the world point lands in the 750 × 1334 picture.
    static std::pair<int, int> Project(const Render::Scene3D& scene, Vec3 p) {
        // Works out the camera's projection apart from the renderer, so that probes follow the
        // scene instead of being fixed pixels. Roll is not taken into account: call it only for an
        // unrolled camera and a picture of the design's size.
        const Mat4 vp = Mat4::Perspective(scene.camera.fieldOfViewDegrees, 750.0f / 1334.0f, scene.camera.nearZ,
                                          scene.camera.farZ) *
                        Mat4::LookAt(scene.camera.position, scene.camera.target, {0, 1, 0});
        const Vec3 ndc = vp.TransformPoint(p);
        // Maps -1 to 1 onto the picture and turns y over, since rows count downwards: (0, 0)
        // becomes (375, 667) and y = 1 becomes row 0.
        return {static_cast<int>((ndc.x + 1) / 2 * 750), static_cast<int>((1 - ndc.y) / 2 * 1334)};
    }
    Render::MeshId ground_ = 0, box_ = 0;
};

TEST_F(SceneTest, TheBoxCastsAShadowOnlyWhileShadowsAreOn) {
    Render::Frame frame = BattleLike(ground_, box_);
    // A floor point under the box but visible past its near edge from the camera.
    const auto [sx, sy] = Project(frame.scene, {0.0f, 0.0f, -0.8f});
    // The same depth as the first point but 1.8 to the side, beyond the box's half-width of 1, so
    // the light from above reaches it.
    const auto [lx, ly] = Project(frame.scene, {1.8f, 0.0f, -0.8f});
    const auto shadowed = DrawAndRead(frame);
    frame.scene.light.shadows = false;
    const auto unshadowed = DrawAndRead(frame);
    const Rgb under = PixelAt(shadowed, sx, sy), lit = PixelAt(shadowed, lx, ly);
    EXPECT_LT(under.r + 60, lit.r) << "the floor under the box is darker than the open floor";
    // Compares the once shaded pixel with the lit one of the first picture, so the darkness is
    // shown to come from the shadow and not from the place.
    EXPECT_LE(Distance(PixelAt(unshadowed, sx, sy), lit), 6) << "without shadows the floor is lit evenly";
}

TEST_F(SceneTest, EachSkyHasItsOwnLookAndNoneLeavesTheClearColour) {
    Render::Frame frame = BattleLike(ground_, box_);
    frame.scene.camera.target = {0, 8, 0};  // look up so the top of the picture is sky
    std::vector<Rgb> tops;
    for (auto sky : {Render::Sky::Noon, Render::Sky::Evening, Render::Sky::Night, Render::Sky::Legacy}) {
        frame.scene.sky = sky;
        tops.push_back(PixelAt(DrawAndRead(frame), 375, 20));
    }
    // Compares each pair once, six for the four skies, so no two may look alike.
    for (size_t a = 0; a < tops.size(); ++a) {
        for (size_t b = a + 1; b < tops.size(); ++b) EXPECT_GT(Distance(tops[a], tops[b]), 30) << a << " vs " << b;
    }
    EXPECT_GT(tops[0].b, tops[0].r) << "noon is blue";
    EXPECT_LT(tops[2].r + tops[2].g + tops[2].b, 120) << "night is dark";
    frame.scene.sky = Render::Sky::None;
    EXPECT_EQ(Distance(PixelAt(DrawAndRead(frame), 375, 20), ToRgb(kBackground)), 0);
}

// A star of the night sky as drawn: the pixels brighter than the sky around them, joined up.
struct StarSpot {
    int area = 0;
    // `dimmest` starts far above any possible brightness, so the first pixel of a spot sets it.
    int peak = 0, dimmest = 1 << 30;  // brightness above the sky: the core's and the rim's
    float roundness = 0;              // the spot's area over the disc that would hold it: a disc near 1
    bool cut = false;                 // touches the picture's edge, so only part of it shows
};

// Finds the stars in the top `rows` rows: takes off the sky's brightness row by row, then gathers
// the connected pixels that remain bright enough and measures the shape of each group.
std::vector<StarSpot> StarsOf(const Render::TextureData& image, int rows) {
    const auto sum = [&](int x, int y) {
        const Rgb p = PixelAt(image, x, y);
        return p.r + p.g + p.b;
    };
    // The sky's own brightness along each row (it darkens upwards), from the row's median.
    std::vector<int> sky(static_cast<size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        std::vector<int> row;
        for (int x = 0; x < image.width; ++x) row.push_back(sum(x, y));
        // Only the middle element has to be in its sorted place. Stars cover few pixels of a row,
        // so the median is the sky's value where a mean would be pulled up by them.
        std::nth_element(row.begin(), row.begin() + static_cast<long>(row.size() / 2), row.end());
        sky[static_cast<size_t>(y)] = row[row.size() / 2];
    }
    const auto excess = [&](int x, int y) { return sum(x, y) - sky[static_cast<size_t>(y)]; };
    std::vector<bool> seen(static_cast<size_t>(image.width * rows), false);
    std::vector<StarSpot> spots;
    for (int y0 = 0; y0 < rows; ++y0) {
        for (int x0 = 0; x0 < image.width; ++x0) {
            // 24 is measured on the sum of the three channels, so small variations of the sky do
            // not start a spot.
            if (seen[static_cast<size_t>(y0 * image.width + x0)] || excess(x0, y0) < 24) continue;
            StarSpot spot;
            std::vector<std::pair<int, int>> pixels, todo{{x0, y0}};
            // Pixels are marked when they are put on the list, not when taken off it; otherwise
            // one with several lit neighbours could be listed twice and swell the area.
            seen[static_cast<size_t>(y0 * image.width + x0)] = true;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                pixels.push_back({x, y});
                spot.cut = spot.cut || x == 0 || y == 0 || x == image.width - 1 || y == rows - 1;
                spot.peak = std::max(spot.peak, excess(x, y));
                spot.dimmest = std::min(spot.dimmest, excess(x, y));
                // Only the four side neighbours join, so two spots that touch at a corner stay
                // separate.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= image.width || ny >= rows) continue;
                    const size_t at = static_cast<size_t>(ny * image.width + nx);
                    if (seen[at] || excess(nx, ny) < 24) continue;
                    seen[at] = true;
                    todo.push_back({nx, ny});
                }
            }
            spot.area = static_cast<int>(pixels.size());
            float cx = 0, cy = 0;
            for (auto [x, y] : pixels) cx += static_cast<float>(x), cy += static_cast<float>(y);
            cx /= static_cast<float>(spot.area);
            cy /= static_cast<float>(spot.area);
            float reach = 0;
            for (auto [x, y] : pixels) reach = std::max(reach, std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy));
            reach += 0.5f;  // to the pixel's edge
            // Compares the area with the disc reaching the farthest pixel from the centre. A 3 × 3
            // block has a reach of 1.41 + 0.5 and scores about 0.78, a line of 30 pixels about
            // 0.04; a single pixel comes out above 1, so tiny spots are no use for judging shape.
            spot.roundness = static_cast<float>(spot.area) / (3.14159f * reach * reach);
            spots.push_back(spot);
        }
    }
    return spots;
}

TEST_F(SceneTest, NightStarsAreRoundSoftPointsOfLight) {
    Render::Frame frame = BattleLike(ground_, box_);
    // With no meshes left the whole picture is sky, and all of its rows can be searched.
    frame.scene.meshes.clear();
    frame.scene.sky = Render::Sky::Night;
    frame.scene.camera.target = {0, 14, 0};  // up into the sky
    frame.scene.camera.fieldOfViewDegrees = 20;  // through a spyglass: a star spans enough pixels to show its shape
    const auto image = DrawAndRead(frame);
    const auto spots = StarsOf(image, image.height);
    ASSERT_GE(spots.size(), 4u) << "a night sky has its stars";
    int large = 0;
    for (const StarSpot& s : spots) {
        // Small spots have too few pixels to show a shape, and those cut by the edge would look
        // less round than they are.
        if (s.area < 30 || s.cut) continue;
        ++large;
        EXPECT_GT(s.roundness, 0.7f) << "a star of " << s.area << " pixels is not round";
        EXPECT_LT(s.dimmest * 2, s.peak) << "a star of " << s.area << " pixels is lit flat, with no soft rim";
    }
    // Keeps the test from passing merely because the loop skipped everything.
    EXPECT_GE(large, 3) << "the larger stars are more than a pixel or two";
}

TEST_F(SceneTest, TimesOfDayLightTheSceneThemselvesAndLegacyUsesTheScenesLight) {
    Render::Frame frame = BattleLike(ground_, box_);
    // Without shadows the probed floor point depends on the light alone.
    frame.scene.light.shadows = false;
    frame.scene.light.color = Color::Rgb(0xff0000);  // the scene's own light: red
    const auto [x, y] = Project(frame.scene, {1.5f, 0, -2});
    // Changes the shared frame and draws it again, so a later change to the scene, such as the
    // intensity below, shows in the next call.
    auto floorUnder = [&](Render::Sky sky) {
        frame.scene.sky = sky;
        return PixelAt(DrawAndRead(frame), x, y);
    };
    const Rgb legacy = floorUnder(Render::Sky::Legacy), noon = floorUnder(Render::Sky::Noon),
              evening = floorUnder(Render::Sky::Evening), night = floorUnder(Render::Sky::Night);
    EXPECT_GT(legacy.r, legacy.g + 100) << "legacy is lit by the scene's red light";
    // The distance to a grey made of the pixel's own red tells how strongly it is tinted, whatever
    // its brightness.
    EXPECT_LT(Distance({noon.r, noon.r, noon.r}, noon), 60) << "noon sunlight is near white";
    EXPECT_GT(evening.r - evening.b, noon.r - noon.b) << "evening light is warmer";
    EXPECT_LT(night.r + night.g + night.b, (noon.r + noon.g + noon.b) / 2) << "night is dim";
    frame.scene.light.intensity = 0;  // the battle dims the light during skills: only ambient remains
    EXPECT_LT(floorUnder(Render::Sky::Noon).g, noon.g - 60);
}

TEST_F(SceneTest, FogTurnsFarSurfacesIntoTheFogColour) {
    Render::Frame frame = BattleLike(ground_, box_);
    frame.scene.fog = {true, Color::Rgb(0xff00ff), 1, 8};
    const auto [fx, fy] = Project(frame.scene, {0, 0, 15});  // 27 units away: all fog
    const auto image = DrawAndRead(frame);
    EXPECT_LE(Distance(PixelAt(image, fx, fy), {255, 0, 255}), 6);
    frame.scene.fog.enabled = false;
    // The same pixel without fog: this rules out that the surface has the fog's colour by itself.
    EXPECT_GT(Distance(PixelAt(DrawAndRead(frame), fx, fy), {255, 0, 255}), 200);
}

TEST_F(SceneTest, SeeThroughFiguresShowWhatIsBehindThem) {
    Render::Frame frame = BattleLike(ground_, box_);
    frame.scene.light.shadows = false;
    const auto [bx, by] = Project(frame.scene, {0, 3, -1});  // the box's front face
    const Rgb solid = PixelAt(DrawAndRead(frame), bx, by);
    frame.scene.meshes[1].material.seeThrough = true;
    const Rgb seeThrough = PixelAt(DrawAndRead(frame), bx, by);
    // Takes the box away to see what lies behind it. The line of sight through the probed point
    // meets the floor at z = 10, so the blend is between the box's blue and the floor's grey.
    frame.scene.meshes.pop_back();
    const Rgb behind = PixelAt(DrawAndRead(frame), bx, by);
    // Half of each.
    EXPECT_NEAR(seeThrough.r, (solid.r + behind.r) / 2, 6);
    EXPECT_NEAR(seeThrough.b, (solid.b + behind.b) / 2, 6);
}

TEST_F(SceneTest, CameraRollAndFieldOfViewMoveTheImage) {
    Render::Frame frame = BattleLike(ground_, box_);
    frame.scene.light.shadows = false;
    // Level with the box's centre and looking straight at it, which puts the box in the middle of
    // the picture.
    frame.scene.camera.position = {0, 3, -12};
    frame.scene.camera.target = {0, 3, 0};
    const auto straight = DrawAndRead(frame);
    const Rgb boxColour = PixelAt(straight, 375, 667);
    // Above the box in the picture: sky-less clear colour.
    EXPECT_EQ(Distance(PixelAt(straight, 375, 400), ToRgb(kBackground)), 0);
    // Half of 8 degrees over the 11 units to the front face spans 11 · tan 4° ≈ 0.77, less than
    // the box's half-side of 1, so the probe at row 400 now falls on the box.
    frame.scene.camera.fieldOfViewDegrees = 8;  // zoomed in: the box fills that spot
    EXPECT_LE(Distance(PixelAt(DrawAndRead(frame), 375, 400), boxColour), 10);
    frame.scene.camera.fieldOfViewDegrees = 40;
    frame.scene.camera.rollDegrees = 90;  // on its side: the floor now fills one side of the picture
    const auto rolled = DrawAndRead(frame);
    EXPECT_NE(Distance(PixelAt(rolled, 100, 667), PixelAt(rolled, 650, 667)), 0);
    EXPECT_EQ(Distance(PixelAt(rolled, 375, 1300), ToRgb(kBackground)), 0) << "no floor at the bottom any more";
}

TEST_F(SceneTest, TheScreenFilterDimsTheWholeView) {
    Render::Frame frame = BattleLike(ground_, box_);
    frame.scene.light.shadows = false;
    frame.ui.push_back(QuadItem({10, 10, 50, 50}, kRed, kRed));  // the 2D tree stays above the filter
    const auto [x, y] = Project(frame.scene, {1.5f, 0, -2});
    const Rgb before = PixelAt(DrawAndRead(frame), x, y);
    // Half-opaque black keeps half of what is below it: a red of 150 becomes 75. The check allows
    // 3 for rounding.
    frame.scene.screenFilter = Color{0, 0, 0, 0.5f};
    const auto filtered = DrawAndRead(frame);
    EXPECT_NEAR(PixelAt(filtered, x, y).r, before.r / 2, 3);
    // Must still be the exact red, which shows that the filter goes over the scene before the 2D
    // items are drawn.
    EXPECT_EQ(Distance(PixelAt(filtered, 30, 30), ToRgb(kRed)), 0);
}

}  // namespace
}  // namespace Velmora::Testing
