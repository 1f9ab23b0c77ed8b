#include "meta/TutorialGuideArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/UiTheme.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::TutorialGuideArt {
namespace {

using Art::Mix;
using Art::Shade;
using Art::TextureCanvas;
using Art::WithAlpha;
using P = UI::AnimationTrack::Property;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kLantern = 256;  // canvas sizes, in pixels
constexpr int kFlame = 96;
constexpr int kHalo = 128;
constexpr Color kPaper = Color::Rgb(0xfff1cf);
constexpr Color kEmber = Color::Rgb(0xe8892f);    // the paper's edge, where the light is thinnest
constexpr Color kLacquer = Color::Rgb(0x7a2e24);  // cap, foot and the lines of her face
constexpr Color kFlameGold = Color::Rgb(0xffc23d);

// Where the lantern sits on its canvas (0..1, y down).
constexpr Vec2 kBody{0.5f, 0.5f};
constexpr Vec2 kBodyRadius{0.4f, 0.33f};

// A round shape lit from inside: rings from the ember-tinted edge to the bright middle.
void LitBall(TextureCanvas& c, Vec2 centre, Vec2 radius, Color edge, Color middle, int rings) {
    for (int i = 0; i < rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings - 1);
        const float k = 1 - 0.55f * t;
        // The light sits a little high, where the flame burns.
        c.FillEllipse(centre + Vec2{0, -0.03f * t}, {radius.x * k, radius.y * k}, Mix(edge, middle, t));
    }
}

// A lacquered band (cap or foot): its dark side, its face and a shine.
void Band(TextureCanvas& c, Vec2 centre, Vec2 radius) {
    c.FillEllipse(centre + Vec2{0, 0.012f}, radius, Shade(kLacquer, 0.62f));
    c.FillEllipse(centre, {radius.x * 0.96f, radius.y * 0.8f}, kLacquer);
    c.Line(centre + Vec2{-radius.x * 0.55f, -radius.y * 0.25f}, centre + Vec2{-radius.x * 0.1f, -radius.y * 0.35f},
           0.012f, WithAlpha(Shade(kLacquer, 1.6f), 0.8f));
}

// Flame-shaped layers: a teardrop from an ellipse and the triangle of its tip, the tip leaning right.
void Teardrop(TextureCanvas& c, Vec2 base, float width, float height, Color color) {
    const Vec2 bulb = base + Vec2{0, -width};
    c.FillEllipse(bulb, {width, width}, color);
    c.FillTriangle(bulb + Vec2{-width * 0.96f, -width * 0.25f}, bulb + Vec2{width * 0.96f, -width * 0.25f},
                   base + Vec2{width * 0.35f, -height}, color);
}

}  // namespace

Art::CharaLook Look() {
    Art::CharaLook look;
    look.skin = Shade(kPaper, 1.25f);
    look.hair = Shade(kLacquer, 1.1f);
    look.eyes = Color::Rgb(0xc86a1e);
    look.outfit = kPaper;
    look.accent = kFlameGold;
    look.legs = kLacquer;
    return look;
}

Render::TextureData PaintLantern() {
    const Art::CharaLook look = Look();
    TextureCanvas c(kLantern, kLantern, WithAlpha(kPaper, 0));
    // Her paper hands, held out at her sides behind the lantern.
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 hand{0.5f + 0.43f * s, 0.64f};
        c.FillEllipse(hand, {0.065f, 0.058f}, Shade(kEmber, 1.25f));
        c.FillEllipse(hand + Vec2{-0.008f * s, -0.008f}, {0.05f, 0.045f}, Mix(kEmber, kPaper, 0.7f));
    }
    LitBall(c, kBody, kBodyRadius, Shade(kEmber, 0.92f), look.skin, 16);
    // The bamboo ribs, curving round her as rings round a ball seen a little from above.
    const Color rib = WithAlpha(Shade(kEmber, 0.8f), 0.5f);
    for (int i = -3; i <= 3; ++i) {
        const float dy = static_cast<float>(i) * 0.082f;
        const float across = std::sqrt(std::max(0.0f, 1 - (dy * dy) / (kBodyRadius.y * kBodyRadius.y)));
        c.Arc(kBody + Vec2{0, dy - 0.03f}, {kBodyRadius.x * across * 0.98f, 0.03f + 0.012f * std::abs(dy) / 0.1f},
              kPi * 0.04f, kPi * 0.96f, 0.009f, rib, 16);
    }
    // The light gathers behind her face, so that the ribs fade there.
    for (int i = 0; i < 4; ++i) {
        const float k = 1 - 0.18f * static_cast<float>(i);
        c.FillEllipse(kBody + Vec2{0, 0.01f}, Vec2{0.27f, 0.2f} * k, WithAlpha(look.skin, 0.3f));
    }
    // Her face painted straight onto the paper where the light is brightest: the features alone, the
    // face's own skin left clear.
    Art::CharaLook ink = look;
    ink.skin = WithAlpha(look.skin, 0);
    c.FillEllipseWith(kBody + Vec2{0, 0.01f}, {0.32f, 0.28f}, Art::CharaFaces::Paint(ink, Art::CharaFaces::kNormal));
    // A sheen on the upper left of the paper.
    c.Arc(kBody, {kBodyRadius.x * 0.84f, kBodyRadius.y * 0.82f}, kPi * 1.08f, kPi * 1.38f, 0.03f,
          WithAlpha(Color::Rgb(0xffffff), 0.55f), 10);
    Band(c, {0.5f, kBody.y - kBodyRadius.y + 0.01f}, {0.19f, 0.05f});
    Band(c, {0.5f, kBody.y + kBodyRadius.y - 0.01f}, {0.17f, 0.045f});
    // The tassel under her foot.
    c.Line({0.5f, 0.86f}, {0.5f, 0.95f}, 0.026f, Shade(kFlameGold, 0.8f));
    c.FillEllipse({0.5f, 0.86f}, {0.022f, 0.018f}, kLacquer);
    return c.ToTexture();
}

Render::TextureData PaintFlame() {
    TextureCanvas c(kFlame, kFlame, WithAlpha(kFlameGold, 0));
    for (int i = 0; i < 5; ++i) {
        c.FillEllipse({0.5f, 0.66f}, Vec2{0.4f, 0.3f} * (1 - 0.15f * static_cast<float>(i)),
                      WithAlpha(kFlameGold, 0.045f));
    }
    Teardrop(c, {0.5f, 0.96f}, 0.25f, 0.92f, Color::Rgb(0xe8602a));
    Teardrop(c, {0.5f, 0.94f}, 0.19f, 0.72f, Color::Rgb(0xffa12e));
    Teardrop(c, {0.5f, 0.92f}, 0.12f, 0.5f, kFlameGold);
    Teardrop(c, {0.5f, 0.9f}, 0.06f, 0.28f, Color::Rgb(0xfff6d0));
    return c.ToTexture();
}

Render::TextureData PaintHalo() {
    TextureCanvas c(kHalo, kHalo, WithAlpha(kFlameGold, 0));
    // Many faint rings add up to a glow that fades towards its rim, orange outside, pale gold inside.
    constexpr int kRings = 14;
    for (int i = 0; i < kRings; ++i) {
        const float r = 0.5f - 0.026f * static_cast<float>(i);
        const Color ring = r < 0.3f ? Color::Rgb(0xffe2a0) : Color::Rgb(0xff9a3c);
        c.FillEllipse({0.5f, 0.5f}, {r, r}, WithAlpha(ring, 0.07f));
    }
    return c.ToTexture();
}

UI::Node& Portrait(UI::Node& parent, std::string name) {
    auto& root = parent.Add<UI::Node>(std::move(name));
    auto picture = [&root](const char* nodeName, const char* key, Render::TextureData (*paint)()) -> UI::Image& {
        auto& image = root.Add<UI::Image>(nodeName);
        image.SetTexture(Art::MeshCache::Instance().Texture(key, paint));
        return image;
    };
    // The warm glow behind her, breathing slowly.
    auto& halo = picture("Halo", "guide/halo", PaintHalo);
    halo.Place({0.5f, 0}, {0, 90}, {200, 200});
    halo.SetPivot({0.5f, 0.5f});
    halo.Animations().AddState("Glow", {1.6, {{P::Scale, 0.92f, 1.04f, Tweening::EaseType::EaseInOut}}, false, true});
    halo.Animations().Play("Glow");
    // The flame on her head, flickering from its foot.
    auto& flame = picture("Flame", "guide/flame", PaintFlame);
    flame.Place({0.5f, 0}, {0, 34}, {58, 72});
    flame.SetPivot({0.5f, 1});
    flame.Animations().AddState("Flicker",
                                {0.5, {{P::Scale, 0.9f, 1.08f, Tweening::EaseType::EaseInOut}}, false, true});
    flame.Animations().Play("Flicker");
    picture("Lantern", "guide/lantern", PaintLantern).Place({0.5f, 0}, {0, 4}, {160, 160});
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
