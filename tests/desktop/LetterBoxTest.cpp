// Fitting the 750-unit-wide layout into windows of other shapes, and the mouse mapped back through it.
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "platform/sdl/LetterBox.h"

namespace Velmora::Testing {
namespace {

using Sdl::LetterBox;
using Sdl::PixelRect;

TEST(LetterBoxTest, FitsByTheSideThatRunsOutFirst) {
    struct Case {
        const char* what;
        int width, height;
        bool matchesHeight;
        float scale;
        Vec2 layout;
        PixelRect visible;
    } cases[] = {
        // Taller than the design: matched by width, the layout grows to 750 × 1625 and fills the window.
        {"1080×2340 phone", 1080, 2340, false, 1.44f, {750, 1625}, {0, 0, 1080, 2340}},
        // Wider than the design: matched by height, bars left and right.
        {"1536×2048 tablet", 1536, 2048, true, 2048.0f / 1334, {750, 1334}, {192, 0, 1151, 2048}},
        {"the design itself", 750, 1334, false, 1, {750, 1334}, {0, 0, 750, 1334}},
        {"a landscape desktop window", 1600, 900, true, 900.0f / 1334, {750, 1334}, {547, 0, 506, 900}},
    };
    for (const auto& c : cases) {
        const LetterBox fit(c.width, c.height);
        EXPECT_EQ(fit.MatchesHeight(), c.matchesHeight) << c.what;
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale) << c.what;
        EXPECT_NEAR(fit.LayoutSize().x, c.layout.x, 1e-3) << c.what;
        EXPECT_NEAR(fit.LayoutSize().y, c.layout.y, 1e-3) << c.what;
        EXPECT_EQ(fit.VisibleArea(), c.visible) << c.what;
        // The layout's corners are the visible area's.
        const Vec2 topLeft = fit.ToPixels({0, 0}), bottomRight = fit.ToPixels(fit.LayoutSize());
        EXPECT_NEAR(topLeft.x, c.visible.x, 0.5) << c.what;
        EXPECT_NEAR(topLeft.y, c.visible.y, 0.5) << c.what;
        EXPECT_NEAR(bottomRight.x, c.visible.x + c.visible.w, 1) << c.what;
        EXPECT_NEAR(bottomRight.y, c.visible.y + c.visible.h, 1) << c.what;
    }
}

TEST(LetterBoxTest, DesignAndPixelsMapBothWays) {
    const LetterBox fit(1000, 900);
    for (Vec2 p : {Vec2{0, 0}, Vec2{750, 1334}, Vec2{375, 667}, Vec2{12.5f, 1000}}) {
        const Vec2 back = fit.ToDesign(fit.ToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A degenerate (minimised) window still gives a usable fit.
    const LetterBox empty(0, 0);
    EXPECT_GT(empty.Scale(), 0);
}

class PointerTest : public DesktopTest {
protected:
    // The left button or the pointer's motion at a point of the window, in screen points.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Backend().HandleEvent(e);
    }
};

TEST_F(PointerTest, TheMouseIsOneTouchInDesignUnits) {
    OpenWindow(1000, 667);  // wide: the design is 375 px wide, starting at x 313
    Mouse(SDL_MOUSEMOTION, 500, 300);  // moving without a press is no touch
    Mouse(SDL_MOUSEBUTTONDOWN, 314, 0);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 100);  // a second press while held is ignored
    Mouse(SDL_MOUSEMOTION, 501, 333);
    Mouse(SDL_MOUSEBUTTONUP, 688, 667);
    const auto events = Backend().Input().Take();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerEvent::Phase::Down);
    EXPECT_NEAR(events[0].position.x, 2, 0.5);
    EXPECT_NEAR(events[0].position.y, 0, 0.5);
    EXPECT_EQ(events[1].phase, PointerEvent::Phase::Move);
    EXPECT_NEAR(events[1].position.x, 376, 1);
    EXPECT_NEAR(events[1].position.y, 666, 1);
    EXPECT_EQ(events[2].phase, PointerEvent::Phase::Up);
    EXPECT_NEAR(events[2].position.x, 750, 1);
    EXPECT_NEAR(events[2].position.y, 1334, 1);
}

TEST_F(PointerTest, TheWheelTowardsThePlayerScrollsDown) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Backend().HandleEvent(wheel);
    wheel.wheel.preciseY = -0.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other way
    Backend().HandleEvent(wheel);
    wheel.wheel.preciseY = 0;  // a sideways turn only
    Backend().HandleEvent(wheel);
    const auto events = Backend().Input().TakeWheel();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[0].notches, 1);
    EXPECT_FLOAT_EQ(events[1].notches, -0.5f);
    EXPECT_TRUE(Backend().Input().Take().empty()) << "no touch";
}

TEST_F(PointerTest, LosingFocusCancelsAHeldTouchAndMinimisingIsTheBackground) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    Backend().HandleEvent(down);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Backend().HandleEvent(window);
    const auto events = Backend().Input().Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, PointerEvent::Phase::Cancel);

    EXPECT_FALSE(Backend().InBackground());
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Backend().HandleEvent(window);
    EXPECT_TRUE(Backend().InBackground());
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    Backend().HandleEvent(window);
    EXPECT_FALSE(Backend().InBackground());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Backend().HandleEvent(quit);
    EXPECT_TRUE(Backend().QuitRequested());
}

TEST_F(PointerTest, OnATallWindowTheMouseReachesTheBottomOfTheTallerLayout) {
    OpenWindow(540, 1170);  // a phone's shape: 750 × 1625 in design units
    EXPECT_FLOAT_EQ(Backend().ScreenSize().x, 540);
    EXPECT_FLOAT_EQ(Backend().ScreenSize().y, 1170);
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    Mouse(SDL_MOUSEBUTTONUP, 540, 1170);
    const auto events = Backend().Input().Take();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].position.x, 0, 0.01);
    EXPECT_NEAR(events[0].position.y, 0, 0.01) << "the layout starts at the window's top edge";
    EXPECT_NEAR(events[1].position.x, 750, 0.5);
    EXPECT_NEAR(events[1].position.y, 1625, 0.5);
}

TEST_F(PointerTest, OnADenserDisplayTextIsRasterisedForItsPixelsAndTheMouseStaysInPoints) {
    OpenWindow(375, 667);
    Render::Frame frame;
    frame.ui.push_back(TextItem("星灯り", 100, 300, 24, Color{}));
    Gl().Draw(frame);
    ASSERT_EQ(Gl().GlyphPixelSize(24), 12);
    const auto* single = Gl().Text().Find("星灯り", 12, false, 0);
    ASSERT_NE(single, nullptr);
    // The same window on a 2× display: the drawable has twice the pixels each way (the offscreen
    // driver has no such display, so the drawable's size is given as a high-density one reports it).
    Gl().SetWindowSize(750, 1334);
    Gl().Draw(frame);
    EXPECT_EQ(Gl().GlyphPixelSize(24), 24);
    const auto* dense = Gl().Text().Find("星灯り", 24, false, 0);
    ASSERT_NE(dense, nullptr) << "glyphs rendered at the display's pixel size, not the small ones scaled up";
    EXPECT_NEAR(static_cast<float>(dense->height) / static_cast<float>(single->height), 2, 0.25);
    EXPECT_NEAR(static_cast<float>(dense->width) / static_cast<float>(single->width), 2, 0.25);
    // The mouse reports points; they land on the same design units as before.
    Mouse(SDL_MOUSEBUTTONDOWN, 187, 333);
    const auto events = Backend().Input().Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].position.x, 374, 1.5);
    EXPECT_NEAR(events[0].position.y, 666, 1.5);
    EXPECT_EQ(Gl().ErrorCount(), 0);
}

}  // namespace
}  // namespace Velmora::Testing
