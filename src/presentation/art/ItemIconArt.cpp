/*
 * Paints an item's icon in code: discs in the colour of its rarity, then an emblem on top. Paint
 * reads the item's master record, and Emblem picks a shape by id first and by resource name after
 * that. The shape functions draw straight onto the canvas they are given, so later strokes cover
 * earlier ones and the order of calls matters. Texture hands Paint to the shared mesh cache as a
 * callback, under a key made from the item id.
 */
#include "presentation/art/ItemIconArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The shapes are laid out in coordinates from 0 to 1 with y growing downwards, so this is the
// centre of the icon.
constexpr Vec2 kMid{0.5f, 0.5f};

// Values below 1 get the grey of rarity 1, and those above 5 the gold of rarity 5.
Color RarityColor(int rarity) {
    switch (rarity) {
        case 1:
            return Color::Rgb(0x8b93a8);
        case 2:
            return Color::Rgb(0x5fae7a);
        case 3:
            return Color::Rgb(0x4f8fd6);
        case 4:
            return Color::Rgb(0x9a6ad6);
        default:
            return rarity >= 5 ? Color::Rgb(0xe0a83a) : Color::Rgb(0x8b93a8);
    }
}

// A colour of its own for each member of a family (the six keys, the five shards …).
Color FamilyColor(int index) {
    static constexpr Color kColors[] = {Color::Rgb(0xd8dde8), Color::Rgb(0xe0605a), Color::Rgb(0xb0304a),
                                        Color::Rgb(0xa9c6e8), Color::Rgb(0x7f6ce0), Color::Rgb(0xf2c45a)};
    // The cast comes before the remainder, so a negative index still lands inside the table.
    // Indexes past the end wrap round: 6 gives the first colour again.
    return kColors[static_cast<size_t>(index) % std::size(kColors)];
}

// The angle is in radians: 0 points right and, as y grows downwards, minus a quarter turn points
// up.
Vec2 Polar(Vec2 centre, float radius, float angle) {
    return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Five thick strokes run out from the centre, 72 degrees apart, the first pointing straight up.
// The disc drawn last rounds off the middle where they meet.
void Star(TextureCanvas& c, Vec2 centre, float radius, Color color) {
    for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
        c.Line(centre, Polar(centre, radius, a), radius * 0.55f, color);
    }
    c.FillEllipse(centre, {radius * 0.42f, radius * 0.42f}, color);
}

// The smaller disc over the darker one leaves a rim 0.04 wide. The button item uses this as its
// base too.
void Coin(TextureCanvas& c, Color color) {
    c.FillEllipse(kMid, {0.3f, 0.3f}, Shade(color, 0.7f));
    c.FillEllipse(kMid, {0.26f, 0.26f}, color);
    c.Arc(kMid, {0.18f, 0.18f}, 0, 2 * kPi, 0.03f, Shade(color, 0.75f), 20);
    c.Line({0.5f, 0.38f}, {0.5f, 0.62f}, 0.05f, Shade(color, 0.7f));
}

// The height is measured from the centre to a tip, so the gem is twice that tall and 0.55 times as
// wide as it is tall. The tilt, in radians, turns all four corners together.
void Gem(TextureCanvas& c, Vec2 centre, float height, float tilt, Color color) {
    const Vec2 top = Polar(centre, height, -kPi / 2 + tilt), bottom = Polar(centre, height, kPi / 2 + tilt);
    const Vec2 left = Polar(centre, height * 0.55f, kPi + tilt), right = Polar(centre, height * 0.55f, tilt);
    // Thick strokes between the four corners fill the rhombus; the light facet goes on top.
    for (float t = 0; t <= 1.0f; t += 0.25f) {
        // A step of 0.25 is exact in binary, so the loop makes five passes and the last one does
        // reach the right corner.
        c.Line(top, {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t}, height * 0.28f, color);
        c.Line(bottom, {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t}, height * 0.28f,
               Shade(color, 0.8f));
    }
    c.Line(top, centre, height * 0.12f, Shade(color, 1.5f));
}

// A ring, a diagonal shaft and two teeth at right angles to the shaft.
void Key(TextureCanvas& c, Color color) {
    const Color dark = Shade(color, 0.6f);
    c.Arc({0.36f, 0.36f}, {0.12f, 0.12f}, 0, 2 * kPi, 0.07f, color, 18);
    c.Line({0.45f, 0.45f}, {0.72f, 0.72f}, 0.08f, color);
    c.Line({0.6f, 0.6f}, {0.52f, 0.68f}, 0.06f, color);
    c.Line({0.7f, 0.7f}, {0.62f, 0.78f}, 0.06f, color);
    c.FillEllipse({0.36f, 0.36f}, {0.04f, 0.04f}, dark);
}

void Bell(TextureCanvas& c, Color color) {
    c.FillEllipse({0.5f, 0.5f}, {0.2f, 0.2f}, color);
    c.Line({0.32f, 0.62f}, {0.68f, 0.62f}, 0.08f, Shade(color, 0.8f));
    c.FillEllipse({0.5f, 0.72f}, {0.05f, 0.05f}, Shade(color, 0.6f));
    // The half turn from pi to twice pi is the upper half of the circle, because y grows
    // downwards; it makes the loop the bell hangs from.
    c.Arc({0.5f, 0.28f}, {0.05f, 0.05f}, kPi, 2 * kPi, 0.03f, Shade(color, 0.6f), 8);
}

void Ribbon(TextureCanvas& c, Color color) {
    c.FillEllipse({0.34f, 0.45f}, {0.15f, 0.1f}, color);
    c.FillEllipse({0.66f, 0.45f}, {0.15f, 0.1f}, color);
    c.Line({0.48f, 0.5f}, {0.38f, 0.74f}, 0.07f, Shade(color, 0.85f));
    c.Line({0.52f, 0.5f}, {0.62f, 0.74f}, 0.07f, Shade(color, 0.85f));
    // The knot goes on last to cover the place where the loops and tails meet.
    c.FillEllipse({0.5f, 0.46f}, {0.07f, 0.07f}, Shade(color, 0.7f));
}

void Spool(TextureCanvas& c, Color color) {
    c.Line({0.36f, 0.3f}, {0.64f, 0.3f}, 0.08f, Color::Rgb(0x9a6b45));
    c.Line({0.36f, 0.7f}, {0.64f, 0.7f}, 0.08f, Color::Rgb(0x9a6b45));
    // Five turns of thread, from 0.37 to 0.59. They are thicker than the step between them, so no
    // gap shows.
    for (float y = 0.37f; y <= 0.64f; y += 0.055f) c.Line({0.4f, y}, {0.6f, y}, 0.06f, color);
    c.Line({0.6f, 0.5f}, {0.78f, 0.7f}, 0.025f, color);
}

void Drop(TextureCanvas& c, Color color) {
    c.FillEllipse({0.5f, 0.58f}, {0.17f, 0.17f}, color);
    // The strokes fan out from the tip down into the round body, which fills in the drop's point.
    for (float t = 0; t < 1; t += 0.2f) c.Line({0.5f, 0.24f}, {0.36f + 0.28f * t, 0.54f}, 0.07f, color);
    c.FillEllipse({0.44f, 0.56f}, {0.04f, 0.06f}, Shade(color, 1.6f));
}

void Candy(TextureCanvas& c, Color color, float size) {
    c.Line({0.5f - size * 1.7f, 0.5f - size * 0.6f}, {0.5f - size * 1.7f, 0.5f + size * 0.6f}, size * 0.5f,
           Shade(color, 1.3f));
    c.Line({0.5f + size * 1.7f, 0.5f - size * 0.6f}, {0.5f + size * 1.7f, 0.5f + size * 0.6f}, size * 0.5f,
           Shade(color, 1.3f));
    c.Line({0.5f - size * 1.6f, 0.5f}, {0.5f + size * 1.6f, 0.5f}, size * 0.3f, Shade(color, 1.3f));
    c.FillEllipse(kMid, {size, size}, color);
    Star(c, kMid, size * 0.55f, Color::Rgb(0xfff3c4));
}

void Ticket(TextureCanvas& c, Color color) {
    // One short, very thick stroke makes the whole body of the ticket.
    c.Line({0.3f, 0.5f}, {0.7f, 0.5f}, 0.34f, color);
    c.FillEllipse({0.22f, 0.5f}, {0.05f, 0.05f}, RarityColor(5));
    c.FillEllipse({0.78f, 0.5f}, {0.05f, 0.05f}, RarityColor(5));
    for (float y = 0.38f; y <= 0.62f; y += 0.06f) c.FillEllipse({0.62f, y}, {0.012f, 0.012f}, Shade(color, 0.6f));
    Star(c, {0.43f, 0.5f}, 0.08f, Shade(color, 0.55f));
}

void Feather(TextureCanvas& c, Color color) {
    c.Line({0.32f, 0.74f}, {0.68f, 0.26f}, 0.03f, Shade(color, 0.6f));
    for (float t = 0.2f; t <= 0.9f; t += 0.1f) {
        const Vec2 p{0.32f + 0.36f * t, 0.74f - 0.48f * t};
        // The barbs are longest halfway along the shaft, 0.18, and shrink towards both ends, to
        // about 0.12 at the first pair. The two strokes that follow leave the shaft on opposite
        // sides.
        const float len = 0.14f * std::sin(t * kPi) + 0.04f;
        c.Line(p, {p.x - len, p.y - len * 0.4f}, 0.05f, color);
        c.Line(p, {p.x + len * 0.4f, p.y + len}, 0.05f, color);
    }
}

void Pouch(TextureCanvas& c, Color color) {
    c.FillEllipse({0.5f, 0.58f}, {0.22f, 0.18f}, color);
    c.FillEllipse({0.5f, 0.38f}, {0.1f, 0.06f}, Shade(color, 0.8f));
    c.Line({0.4f, 0.42f}, {0.6f, 0.42f}, 0.04f, Color::Rgb(0xf2c45a));
    Star(c, {0.5f, 0.6f}, 0.07f, Color::Rgb(0xfff3c4));
}

void Shell(TextureCanvas& c, Color color) {
    c.FillEllipse({0.5f, 0.52f}, {0.22f, 0.18f}, color);
    for (int i = -2; i <= 2; ++i) {
        // The ribs spread from one point at the foot to x from 0.32 to 0.68; the small ellipse
        // drawn afterwards hides where they meet.
        c.Line({0.5f, 0.7f}, {0.5f + 0.09f * static_cast<float>(i), 0.36f}, 0.02f, Shade(color, 0.75f));
    }
    c.FillEllipse({0.5f, 0.72f}, {0.06f, 0.04f}, Shade(color, 0.8f));
}

void Gear(TextureCanvas& c, Color color) {
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        // Teeth start at 0.16, inside the disc of radius 0.2 drawn next, so they join it without a
        // gap and stick out by 0.07.
        c.Line(Polar(kMid, 0.16f, a), Polar(kMid, 0.27f, a), 0.08f, color);
    }
    c.FillEllipse(kMid, {0.2f, 0.2f}, color);
    c.FillEllipse(kMid, {0.07f, 0.07f}, Shade(color, 0.5f));
}

void Orb(TextureCanvas& c, Color color) {
    c.FillEllipse(kMid, {0.22f, 0.22f}, color);
    c.FillEllipse({0.43f, 0.43f}, {0.07f, 0.06f}, Shade(color, 1.6f));
}

// What each kind of item looks like. Families share a shape and take a colour from their place in
// the family; the collectables of the expeditions each have their own shape.
void Emblem(TextureCanvas& c, int id, std::string_view resource) {
    // Ids are tested before resource names, so an item with one of the ids below keeps that shape
    // whatever its resource is called.
    if (id == 1) return Coin(c, Color::Rgb(0xf2c45a));
    if (id == 2) {
        Orb(c, Color::Rgb(0x6fd38a));
        return Star(c, kMid, 0.1f, Color::Rgb(0xeaffd8));
    }
    if (id == 3) return Gem(c, kMid, 0.27f, 0, Color::Rgb(0x8fd6ff));
    // The offset turns the ids into 0 to 5, one for each of the six family colours, so no two keys
    // look alike.
    if (id >= 11 && id <= 16) return Key(c, FamilyColor(id - 11));
    if (id == 21) return Bell(c, Color::Rgb(0xf2c45a));
    if (id == 22) return Ribbon(c, Color::Rgb(0xe86a8a));
    if (id == 23) return Spool(c, Color::Rgb(0xffd27a));
    if (id == 24) return Spool(c, Color::Rgb(0xa9c6e8));
    if (id >= 31 && id <= 35) {
        static constexpr Color kShards[] = {Color::Rgb(0xe0605a), Color::Rgb(0x5a8fe0), Color::Rgb(0x5fc08a),
                                            Color::Rgb(0xe8a040), Color::Rgb(0x9a6ad6)};
        // The index is not wrapped here, so widening the id range needs as many new colours in the
        // table.
        return Gem(c, kMid, 0.24f, 0.35f, kShards[id - 31]);
    }
    if (id == 36) {
        Gem(c, {0.42f, 0.54f}, 0.2f, -0.3f, Color::Rgb(0xd0c8e8));
        return Gem(c, {0.6f, 0.5f}, 0.22f, 0.3f, Color::Rgb(0xb8b0d8));
    }
    if (id == 41) return Drop(c, Color::Rgb(0x8fe8d8));
    // This range is longer than the colour table, so pouches repeat after six: 101 and 107 look
    // the same.
    if (id >= 101 && id <= 199) return Pouch(c, FamilyColor(id - 101));
    if (id == 201) return Star(c, kMid, 0.24f, Color::Rgb(0xfff0a0));
    if (id == 301) return Ticket(c, Color::Rgb(0xf6e2b0));
    if (id == 302) return Feather(c, Color::Rgb(0xf0a8e0));
    if (id == 401) return Candy(c, Color::Rgb(0x7f6ce0), 0.16f);
    if (id == 402) return Candy(c, Color::Rgb(0x6fa8e0), 0.12f);
    if (resource == "ItemAcorn") {
        c.FillEllipse({0.5f, 0.58f}, {0.14f, 0.17f}, Color::Rgb(0xb07a45));
        c.FillEllipse({0.5f, 0.42f}, {0.17f, 0.08f}, Color::Rgb(0x6b4a2e));
        return c.Line({0.5f, 0.34f}, {0.53f, 0.27f}, 0.03f, Color::Rgb(0x6b4a2e));
    }
    if (resource == "ItemPebble") return Orb(c, Color::Rgb(0xa8a8b0));
    if (resource == "ItemFeather") return Feather(c, Color::Rgb(0xf4f0e8));
    if (resource == "ItemHerb") {
        // Three stalks share one foot and spread to x 0.4, 0.5 and 0.6, each with a leaf at its
        // tip. The band across them comes last, so it appears to tie the bunch.
        for (int i = -1; i <= 1; ++i) {
            const float x = 0.5f + 0.1f * static_cast<float>(i);
            c.Line({0.5f, 0.75f}, {x, 0.3f}, 0.03f, Color::Rgb(0x4f8a4a));
            c.FillEllipse({x, 0.32f}, {0.06f, 0.09f}, Color::Rgb(0x7fc06a));
        }
        return c.Line({0.42f, 0.62f}, {0.58f, 0.62f}, 0.05f, Color::Rgb(0xe8c070));
    }
    if (resource == "ItemButton") {
        Coin(c, Color::Rgb(0xc8a050));
        // The four holes are drawn after the coin, so they lie over its centre mark.
        for (Vec2 p : {Vec2{0.45f, 0.45f}, Vec2{0.55f, 0.45f}, Vec2{0.45f, 0.55f}, Vec2{0.55f, 0.55f}})
            c.FillEllipse(p, {0.03f, 0.03f}, Shade(Color::Rgb(0xc8a050), 0.5f));
        return;
    }
    if (resource == "ItemPinkShell") return Shell(c, Color::Rgb(0xf4b0c0));
    if (resource == "ItemRainbowShell") return Shell(c, Color::Rgb(0xa8e0f0));
    if (resource == "ItemCloudCandy") {
        for (Vec2 p : {Vec2{0.4f, 0.48f}, Vec2{0.58f, 0.44f}, Vec2{0.5f, 0.36f}, Vec2{0.6f, 0.54f}})
            c.FillEllipse(p, {0.13f, 0.11f}, Color::Rgb(0xf8e0f0));
        return c.Line({0.5f, 0.6f}, {0.5f, 0.8f}, 0.03f, Color::Rgb(0xc8a070));
    }
    if (resource == "ItemSilverSpoon") {
        c.FillEllipse({0.4f, 0.38f}, {0.1f, 0.13f}, Color::Rgb(0xd8dde8));
        return c.Line({0.45f, 0.48f}, {0.66f, 0.76f}, 0.05f, Color::Rgb(0xd8dde8));
    }
    if (resource == "ItemBeeswax") {
        c.Line({0.5f, 0.45f}, {0.5f, 0.76f}, 0.16f, Color::Rgb(0xf0d890));
        c.FillEllipse({0.5f, 0.33f}, {0.04f, 0.07f}, Color::Rgb(0xffa040));
        // The pale core must follow the orange flame, which would otherwise cover it.
        return c.FillEllipse({0.5f, 0.35f}, {0.02f, 0.04f}, Color::Rgb(0xfff0a0));
    }
    if (resource == "ItemStarSand") {
        for (Vec2 p : {Vec2{0.38f, 0.42f}, Vec2{0.6f, 0.38f}, Vec2{0.48f, 0.62f}, Vec2{0.64f, 0.6f}})
            Star(c, p, 0.07f, Color::Rgb(0xf6e2b0));
        return;
    }
    if (resource == "ItemSleepAmber") {
        Orb(c, Color::Rgb(0xe8a040));
        return c.FillEllipse({0.52f, 0.54f}, {0.05f, 0.03f}, Color::Rgb(0x6b4a2e));
    }
    if (resource == "ItemFrostCrystal") return Gem(c, kMid, 0.27f, 0.15f, Color::Rgb(0xd8f0ff));
    if (resource == "ItemShootingStar") {
        // The half-transparent trail is drawn first, and its upper end lies within the star's
        // radius, so the star hides the join.
        c.Line({0.3f, 0.72f}, {0.56f, 0.46f}, 0.06f, WithAlpha(Color::Rgb(0xfff0a0), 0.6f));
        return Star(c, {0.6f, 0.42f}, 0.14f, Color::Rgb(0xfff0a0));
    }
    if (resource == "ItemGoldenGear") return Gear(c, Color::Rgb(0xf2c45a));
    // Ids and names without a shape of their own end here, as an orb whose colour comes from the
    // id itself.
    Orb(c, FamilyColor(id));
}

}  // namespace

// An item without a master record still gets an icon, with the rim of rarity 1 and an emblem
// chosen by its id.
Render::TextureData ItemIconArt::Paint(int itemId) {
    const auto* master = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    const Color rim = RarityColor(master != nullptr ? master->Rarity() : 1);
    // The transparent corners take the disc's colour, so its soft edge does not darken.
    TextureCanvas canvas(kSize, kSize, WithAlpha(rim, 0));
    canvas.FillEllipse(kMid, {0.48f, 0.48f}, Shade(rim, 0.75f));
    canvas.FillEllipse(kMid, {0.44f, 0.44f}, rim);
    // The highlight sits slightly above the centre and is a little flatter than wide, leaving 0.04
    // of the rim colour at the top and 0.12 at the bottom, which makes the disc look lit from
    // above.
    canvas.FillEllipse({0.5f, 0.46f}, {0.38f, 0.36f}, Shade(rim, 1.25f));
    // Emblem reads the name during the call and keeps no view of it.
    Emblem(canvas, itemId, master != nullptr ? std::string_view(master->ResourceName()) : std::string_view());
    return canvas.ToTexture();
}

Render::TextureId ItemIconArt::Texture(int itemId) {
    // The key holds nothing but the id, so rarity and resource name are not part of what tells two
    // cached icons apart.
    return MeshCache::Instance().Texture("item/" + std::to_string(itemId), [itemId] { return Paint(itemId); });
}

}  // namespace Velmora::Art
