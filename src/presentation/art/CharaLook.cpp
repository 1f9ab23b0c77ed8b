/*
 * Produces the palette and hair style for a character id. Ids within the authored table copy their
 * row; the rest get colours and a style drawn from a random sequence seeded with the id, so the
 * outcome follows from the id alone. Species and attack effect are passed through unchanged in
 * both cases.
 */
#include "presentation/art/CharaLook.h"

#include <array>
#include <cmath>

#include "presentation/art/ArtRandom.h"

namespace Velmora::Art {
namespace {

// The table rows fill these fields by position, and the six colours share one type, so swapping
// two of them would still compile and quietly recolour characters.
struct Authored {
    unsigned skin, hair, eyes, outfit, accent, legs;
    HairStyle hair_style;
};

// Ids 1–20, in table order. Each palette follows the character's theme (lantern light, tea, night,
// signposts, sea glass, wind chimes, whetstone, library, shrine, snow, roses, forge, toys, mirrors,
// fortune slips, amber, stars, lily bells, shadow plays, skylarks).
constexpr std::array<Authored, 20> kAuthored{{
    {0xfbe3cf, 0xe08a3c, 0xb8571b, 0xf4b54a, 0xfff3c4, 0x8a4a2a, HairStyle::Bob},
    {0xfae1d2, 0xf0b6c6, 0x9a4f6e, 0xf7e6da, 0xd2577b, 0xffffff, HairStyle::Buns},
    {0xf4e2e6, 0x3b2a55, 0xc2304a, 0x2d2340, 0xb9a1e6, 0x1c1626, HairStyle::Long},
    {0xf3d7bc, 0x8b7052, 0x4f6b2c, 0x9f8a5e, 0xd9c27a, 0x5a4a36, HairStyle::Short},
    {0xe9f1f3, 0x78cfc6, 0x2f7f8f, 0xbfeee8, 0x3aa6b9, 0xe7fbf8, HairStyle::TwinTails},
    {0xfbe8d8, 0xcfeec0, 0x4a8f6a, 0xffffff, 0x7cc7a0, 0xe6f5e6, HairStyle::Ponytail},
    {0xf7dcc6, 0x9e1f2c, 0x6b1a1a, 0xd8323f, 0x2a2a30, 0x2a2a30, HairStyle::Ponytail},
    {0xf6e0cc, 0x2f5a3e, 0x3a6e4b, 0x31533f, 0xe4c98a, 0x3b2f27, HairStyle::Long},
    {0xfbe4d4, 0x1d1a22, 0x8f2430, 0xffffff, 0xd62839, 0xd62839, HairStyle::Long},
    {0xfdf0ea, 0xf5f7ff, 0x5b8fd6, 0xdfe9fb, 0x8fb6ea, 0xffffff, HairStyle::Bob},
    {0xf6e4ea, 0x6b3a8e, 0x9b2f7d, 0x4b2461, 0xe0559a, 0x2b1a33, HairStyle::Long},
    {0xf2cfb0, 0xf0c232, 0xd15a16, 0x3f3a45, 0xf08a24, 0x2c2a30, HairStyle::Short},
    {0xf5eef7, 0xff9fce, 0x6a5acd, 0xfad34b, 0x4cc3e8, 0xff6f8e, HairStyle::TwinTails},
    {0xf4e6dc, 0xc9ccd6, 0x6b7a99, 0xa9b3c7, 0xffffff, 0x59627a, HairStyle::Bob},
    {0xfbe2cf, 0x2b2030, 0xb3262e, 0xc9302c, 0xf2c14e, 0xffffff, HairStyle::Buns},
    {0xf5dcc2, 0xd08a26, 0xb8641a, 0x7a4a21, 0xf2b33d, 0x4a2e18, HairStyle::Ponytail},
    {0xf7e6dc, 0x27305e, 0xe8c25a, 0x1f2850, 0xf3d77a, 0x141a38, HairStyle::Long},
    {0xfaf1ea, 0xeef5e8, 0x5d9b5a, 0xf9fbf5, 0x8ccf7e, 0xe9f4e2, HairStyle::TwinTails},
    {0xe6e0ea, 0x2a2438, 0x7d6ad8, 0x3a3350, 0x9f8be8, 0x1f1a2b, HairStyle::Short},
    {0xfbe6d4, 0x8fd0f5, 0xf2a81d, 0xe9f6ff, 0xf6d04d, 0xffffff, HairStyle::Bob},
}};

}  // namespace

CharaLook CharaLook::Of(int charaId, int species, int attackEffect) {
    CharaLook look;
    look.species = species;
    look.attackEffect = attackEffect;
    // Ids start at 1 and the table at 0, hence the shift by one. Zero, negative ids and ids from
    // 21 up take the drawn look.
    if (charaId >= 1 && charaId <= static_cast<int>(kAuthored.size())) {
        const Authored& a = kAuthored[static_cast<size_t>(charaId - 1)];
        look.skin = Color::Rgb(a.skin);
        look.hair = Color::Rgb(a.hair);
        look.eyes = Color::Rgb(a.eyes);
        look.outfit = Color::Rgb(a.outfit);
        look.accent = Color::Rgb(a.accent);
        look.legs = Color::Rgb(a.legs);
        look.hairStyle = a.hair_style;
        return look;
    }
    // A look drawn from the id: soft hues, never two unreadable darks together.
    ArtRandom random(static_cast<uint64_t>(charaId), 1);
    // Picks a point on a colour wheel of six sectors; x is the channel that rises or falls within
    // a sector. For h = 1.25, x is 0.75 and the pure colour is (0.75, 1, 0). Mixing in 40% of a
    // grey at lightness 0.5 gives (0.65, 0.8, 0.2).
    auto hue = [&](float lightness) {
        const float h = random.Unit() * 6;
        const float x = 1 - std::abs(static_cast<float>(static_cast<int>(h) % 2) +
                                     (h - static_cast<float>(static_cast<int>(h))) - 1);
        Color c;
        switch (static_cast<int>(h)) {
            case 0:
                c = {1, x, 0, 1};
                break;
            case 1:
                c = {x, 1, 0, 1};
                break;
            case 2:
                c = {0, 1, x, 1};
                break;
            case 3:
                c = {0, x, 1, 1};
                break;
            case 4:
                c = {x, 0, 1, 1};
                break;
            default:
                c = {1, 0, x, 1};
                break;
        }
        return Color{c.r * 0.6f + lightness * 0.4f, c.g * 0.6f + lightness * 0.4f, c.b * 0.6f + lightness * 0.4f, 1};
    };
    look.skin = Color::Rgb(0xf7e0cc);
    // The hue calls take numbers from one shared sequence, so adding, removing or reordering draws
    // changes the looks of the characters without an authored row.
    look.hair = hue(0.5f);
    look.eyes = hue(0.2f);
    look.outfit = hue(0.7f);
    look.accent = hue(0.9f);
    look.legs = hue(0.3f);
    // The 6 is the number of HairStyle values and must follow that enum: too low and the last
    // styles are not drawn, too high and the cast yields a value without a name.
    look.hairStyle = static_cast<HairStyle>(random.Below(6));
    return look;
}

}  // namespace Velmora::Art
