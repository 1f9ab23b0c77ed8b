/*
 * Turns a place id into a small layered picture made of plain coloured shapes. Paint picks a
 * palette, then adds sky, far hills, landmark and near hills in that order, so that later layers
 * cover earlier ones; PaintLandmark draws the landmark through Shape. Existing children are not
 * removed, so painting the same frame twice stacks two pictures.
 */
#include "expedition/ExpeditionPlaceArt.h"

#include <array>

namespace Velmora {
namespace {

enum class Landmark { Mill, Shell, Bamboo, Tower, Flowers, Mine, Market, Shelves };

// Colours are 0xRRGGBB. The table fills these fields by position, so their order here and in
// kPalettes must match.
struct PlacePalette {
    unsigned skyTop, skyBottom, far, near, landmark, accent;
    Landmark shape;
};

// One palette per place of the tables, in id order; other ids reuse them in turn.
constexpr std::array<PlacePalette, 8> kPalettes{{
    {0x9fd6c9, 0xe9f4d8, 0x7fa98a, 0x4f7d5c, 0x8a6a4a, 0xd8e8f0, Landmark::Mill},      // mossy mill
    {0x8fd0f2, 0xfde6e4, 0xf2d6c0, 0xe8b8a8, 0xf59bb0, 0xffffff, Landmark::Shell},     // pink-shell beach
    {0x6fa98a, 0xd5ecc2, 0x4e8a5e, 0x2f6a44, 0x8cc06a, 0xf2e08a, Landmark::Bamboo},    // bell bamboo grove
    {0x3a4a7a, 0xb6a8d8, 0x5a5f8f, 0x3a3f6a, 0xcfc4a8, 0xf2d27a, Landmark::Tower},     // sleeping clock tower
    {0xffc978, 0xfff2c4, 0xd9b45a, 0xb58e3a, 0xf7e07a, 0xf29ab8, Landmark::Flowers},   // honey field
    {0x6e88a8, 0xdde8f2, 0x9fb2c8, 0x6a7f98, 0x7a6a5a, 0xbfe6ff, Landmark::Mine},      // frost mine
    {0x9ad0ff, 0xffffff, 0xeaf4ff, 0xcfe2f5, 0xe8845a, 0xf2c45a, Landmark::Market},    // cloud market
    {0x2a2446, 0x6a5a8a, 0x4a3f6a, 0x2f2848, 0x9a7a5a, 0xf2e6c0, Landmark::Shelves},   // forgotten archive
}};

// The pivot is the middle of the bottom edge, so position says where a shape stands and a negative
// y lifts it. A radius of half the side gives a circle, as with the 56 by 56 wheel and its radius
// of 28.
UI::Image& Shape(UI::Node& parent, const char* name, unsigned color, Vec2 anchor, Vec2 position, Vec2 size,
                 float radius) {
    auto& image = parent.Add<UI::Image>(name, Color::Rgb(color));
    image.SetAnchor(anchor);
    image.SetPivot({0.5f, 1});
    image.SetPosition(position);
    image.SetSize(size);
    image.SetCornerRadius(radius);
    return image;
}

void PaintLandmark(UI::Node& scene, const PlacePalette& p) {
    // Shared foot point, right of the middle and slightly below the top of the near hills at 0.78,
    // which are added later and overlap the landmark's base.
    const Vec2 ground{0.68f, 0.8f};
    switch (p.shape) {
        case Landmark::Mill: {
            Shape(scene, "House", p.landmark, ground, {0, 0}, {70, 60}, 6);
            auto& wheel = Shape(scene, "Wheel", p.accent, ground, {-48, 6}, {56, 56}, 28);
            wheel.SetRotation(20);
            break;
        }
        case Landmark::Shell:
            Shape(scene, "Shell", p.landmark, ground, {0, 4}, {80, 54}, 27);
            Shape(scene, "Pearl", p.accent, ground, {0, -10}, {22, 22}, 11);
            break;
        case Landmark::Bamboo:
            for (int i = 0; i < 4; ++i) {
                // x runs -40, -14, 12, 38 and the heights alternate between 120 and 150; the bell
                // at x -14 lines up with the second stalk.
                Shape(scene, "Stalk", p.landmark, ground, {static_cast<float>(i) * 26 - 40, 0},
                      {12, 120 + static_cast<float>(i % 2) * 30}, 6);
            }
            Shape(scene, "Bell", p.accent, ground, {-14, -70}, {22, 26}, 10);
            break;
        case Landmark::Tower:
            Shape(scene, "Tower", p.landmark, ground, {0, 0}, {54, 150}, 4);
            Shape(scene, "Clock", p.accent, ground, {0, -104}, {40, 40}, 20);
            break;
        case Landmark::Flowers:
            for (int i = 0; i < 6; ++i) {
                // Six flowers from x -80 to 70, with y going 0, 6, 12 and then round again.
                Shape(scene, "Flower", i % 2 == 0 ? p.landmark : p.accent, ground,
                      {static_cast<float>(i) * 30 - 80, static_cast<float>(i % 3) * 6}, {22, 22}, 11);
            }
            break;
        case Landmark::Mine:
            Shape(scene, "Entrance", p.landmark, ground, {0, 0}, {90, 70}, 35);
            Shape(scene, "Crystal", p.accent, ground, {44, 0}, {20, 44}, 4);
            break;
        case Landmark::Market:
            Shape(scene, "Stall", p.landmark, ground, {-40, -6}, {64, 44}, 8);
            Shape(scene, "Awning", p.accent, ground, {36, -20}, {64, 44}, 8);
            break;
        case Landmark::Shelves:
            for (int i = 0; i < 3; ++i) {
                Shape(scene, "Shelf", p.landmark, ground, {static_cast<float>(i) * 46 - 46, 0}, {38, 110}, 3);
            }
            Shape(scene, "Lamp", p.accent, ground, {0, -120}, {18, 18}, 9);
            break;
    }
}

}  // namespace

void ExpeditionPlaceArt::Paint(UI::Image& frame, int placeId) {
    // Id 1 takes entry 0, id 8 entry 7, and id 9 entry 0 again. Zero and negative ids also take
    // entry 0.
    const PlacePalette& p = kPalettes[static_cast<size_t>((placeId > 0 ? placeId - 1 : 0) % kPalettes.size())];
    // The hills reach past the frame's edges, with anchors from -0.2 to 1.2, so they have to be
    // clipped.
    frame.SetClipChildren(true);
    auto& sky = frame.Add<UI::Image>("Sky");
    sky.Stretch();
    sky.SetGradient(Color::Rgb(p.skyTop), Color::Rgb(p.skyBottom));
    auto& far = sky.Add<UI::Image>("FarHills", Color::Rgb(p.far));
    far.SetAnchors({-0.1f, 0.55f}, {1.1f, 1});
    // With the anchors apart, the size is added to the span between them, so zero means exactly
    // that span.
    far.SetSize({0, 0});
    far.SetCornerRadius(120);
    auto& scene = sky.Add<UI::Node>("Scene");
    scene.Stretch();
    PaintLandmark(scene, p);
    auto& near = sky.Add<UI::Image>("NearHills", Color::Rgb(p.near));
    near.SetAnchors({-0.2f, 0.78f}, {1.2f, 1.2f});
    near.SetSize({0, 0});
    near.SetCornerRadius(140);
}

}  // namespace Velmora
