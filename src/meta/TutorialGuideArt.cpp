/*
 * Draws the guide and her pointer from plain nodes, rounded gradient images and text glyphs, with
 * no picture files. Portrait stacks its shapes in the order they are added and starts looping
 * animations on the halo, the flame and the whole figure. Pointer adds two arrows in one place,
 * and PointDown later finds them by name to show one and hide the other.
 */
#include "meta/TutorialGuideArt.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/UiTheme.h"

namespace Velmora::TutorialGuideArt {
namespace {

using P = UI::AnimationTrack::Property;

// Adds one rounded shape and returns it so the caller can rotate it, animate it or hang children
// on it. A radius of half the size gives a circle, as with the 168 wide halo and its radius of 84;
// equal top and bottom colours give a flat fill, as on the cheeks.
UI::Image& Blob(UI::Node& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color top, Color bottom,
                float radius) {
    auto& image = parent.Add<UI::Image>(name);
    image.Place(anchor, position, size);
    image.SetGradient(top, bottom);
    image.SetCornerRadius(radius);
    return image;
}

}  // namespace

UI::Node& Portrait(UI::Node& parent, std::string name) {
    auto& root = parent.Add<UI::Node>(std::move(name));
    // A warm halo behind her, breathing slowly.
    auto& halo = Blob(root, "Halo", {0.5f, 0.55f}, {0, 0}, {168, 168}, Color::Rgb(0xffd27a, 0.45f),
                      Color::Rgb(0xff9a3c, 0.25f), 84);
    // The halo and the flame scale on their own clocks, 1.6 and 0.5, while the root's Float moves
    // the whole figure, so each motion has its own node.
    halo.Animations().AddState("Glow", {1.6, {{P::Scale, 0.92f, 1.04f, Tweening::EaseType::EaseInOut}}, false, true});
    halo.Animations().Play("Glow");
    // The flame on her head.
    auto& flame = Blob(root, "Flame", {0.5f, 0.5f}, {0, -74}, {34, 46}, Color::Rgb(0xfff2a8), Color::Rgb(0xff8a2a), 17);
    flame.SetRotation(45);
    flame.Animations().AddState("Flicker",
                                {0.5, {{P::Scale, 0.9f, 1.08f, Tweening::EaseType::EaseInOut}}, false, true});
    flame.Animations().Play("Flicker");
    // The lantern: a cap, a paper body with ribs, a foot.
    Blob(root, "Cap", {0.5f, 0.5f}, {0, -50}, {70, 16}, Color::Rgb(0x6a3a2a), Color::Rgb(0x4a2418), 6);
    auto& body = Blob(root, "Body", {0.5f, 0.5f}, {0, 4}, {120, 100}, Color::Rgb(0xffe9b8), Color::Rgb(0xf6b860), 46);
    for (int i = 0; i < 3; ++i) {
        auto& rib = body.Add<UI::Image>("Rib", Color::Rgb(0xd98a3a, 0.55f));
        // The ribs sit at 22, 48 and 74 from the top of the 100 high body. The middle one is
        // wider, 118 against 104, to follow the rounded sides.
        rib.Place({0.5f, 0}, {0, 22.0f + 26.0f * static_cast<float>(i)}, {i == 1 ? 118.0f : 104.0f, 3});
    }
    Blob(root, "Foot", {0.5f, 0.5f}, {0, 60}, {64, 14}, Color::Rgb(0x6a3a2a), Color::Rgb(0x4a2418), 6);
    // Her face, drawn on the paper.
    for (float x : {-22.0f, 22.0f}) {
        auto& eye = Blob(body, "Eye", {0.5f, 0.5f}, {x, -4}, {14, 20}, Color::Rgb(0x3a2430), Color::Rgb(0x2a1822), 7);
        eye.Add<UI::Image>("Shine", Color{1, 1, 1, 0.9f}).Place({0.5f, 0}, {3, 4}, {5, 5});
        // The cheeks reuse the eye's x scaled by 1.45, so they land at about -32 and 32, outside
        // and below the eyes.
        Blob(body, "Cheek", {0.5f, 0.5f}, {x * 1.45f, 14}, {18, 10}, Color::Rgb(0xff8c8c, 0.6f),
             Color::Rgb(0xff8c8c, 0.6f), 5);
    }
    Blob(body, "Mouth", {0.5f, 0.5f}, {0, 16}, {16, 8}, Color::Rgb(0xc4504a), Color::Rgb(0x9a3434), 4);
    // Two little paper hands.
    for (float x : {-70.0f, 70.0f}) {
        Blob(root, "Hand", {0.5f, 0.5f}, {x, 22}, {22, 22}, Color::Rgb(0xffe9b8), Color::Rgb(0xf3c27a), 11);
    }
    root.Animations().AddState("Float", {2.0, {{P::OffsetY, -5, 5, Tweening::EaseType::EaseInOut}}, false, true});
    root.Animations().Play("Float");
    return root;
}

UI::Node& Pointer(UI::Node& parent, std::string name) {
    auto& root = parent.Add<UI::Node>(std::move(name));
    UI::TextStyle style;
    style.size = 72;
    style.bold = true;
    style.wrap = false;
    style.color = UiTheme::kGold;
    style.outline = Color::Rgb(0x5a3010);
    // Both arrows fill the same area and share a style, so switching between them does not move
    // the pointer. Their names are what PointDown looks up.
    auto& down = root.Add<UI::Text>("Down", "▼", style);
    down.Stretch();
    auto& up = root.Add<UI::Text>("Up", "▲", style);
    up.Stretch();
    up.SetVisible(false);
    return root;
}

void PointDown(UI::Node& pointerGroup, bool down) {
    // A group without these children is left unchanged.
    if (auto* d = pointerGroup.Find("Down")) d->SetVisible(down);
    if (auto* u = pointerGroup.Find("Up")) u->SetVisible(!down);
}

}  // namespace Velmora::TutorialGuideArt
