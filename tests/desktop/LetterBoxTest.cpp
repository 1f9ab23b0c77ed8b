// Fitting the 750 × 1334 design into windows of other shapes, and the mouse mapped back through it.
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
        PixelRect design, visible;
    } cases[] = {
        // Taller than the design: matched by width, the layout gains height (750 × 1625 in design units).
        {"1080×2340 phone", 1080, 2340, false, 1.44f, {0, 210, 1080, 1921}, {0, 0, 1080, 2340}},
        // Wider than the design: matched by height, bars left and right.
        {"1536×2048 tablet", 1536, 2048, true, 2048.0f / 1334, {192, 0, 1151, 2048}, {192, 0, 1151, 2048}},
        {"the design itself", 750, 1334, false, 1, {0, 0, 750, 1334}, {0, 0, 750, 1334}},
        {"a landscape desktop window", 1600, 900, true, 900.0f / 1334, {547, 0, 506, 900}, {547, 0, 506, 900}},
    };
    for (const auto& c : cases) {
        const LetterBox fit(c.width, c.height);
        EXPECT_EQ(fit.MatchesHeight(), c.matchesHeight) << c.what;
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale) << c.what;
        EXPECT_EQ(fit.DesignArea(), c.design) << c.what;
        EXPECT_EQ(fit.VisibleArea(), c.visible) << c.what;
    }
    // The taller phone's visible height in design units.
    const LetterBox phone(1080, 2340);
    EXPECT_NEAR(2340 / phone.Scale(), 1625, 0.5);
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

class PointerTest : public DesktopTest {};

TEST_F(PointerTest, TheMouseIsOneTouchInDesignUnits) {
    OpenWindow(1000, 667);  // wide: the design is 375 px wide, starting at x 313
    auto mouse = [&](Uint32 type, int x, int y) {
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
    };
    mouse(SDL_MOUSEMOTION, 500, 300);  // moving without a press is no touch
    mouse(SDL_MOUSEBUTTONDOWN, 314, 0);
    mouse(SDL_MOUSEBUTTONDOWN, 400, 100);  // a second press while held is ignored
    mouse(SDL_MOUSEMOTION, 501, 333);
    mouse(SDL_MOUSEBUTTONUP, 688, 667);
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

}  // namespace
}  // namespace Velmora::Testing
