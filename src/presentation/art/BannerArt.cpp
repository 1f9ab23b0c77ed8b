#include "presentation/art/BannerArt.h"

#include <numbers>

#include "presentation/UiTheme.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"

namespace Velmora::Art {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

Render::TextureData BannerArt::PaintEmblem() {
    TextureCanvas c(kSize, kSize, WithAlpha(kNight, 0));
    // The night, lighter towards the horizon.
    c.FillEllipse({0.5f, 0.5f}, {0.48f, 0.48f}, kNight);
    c.FillEllipse({0.5f, 0.72f}, {0.36f, 0.2f}, Shade(kNight, 1.25f));
    // The full moon behind the tower, with its halo.
    c.FillEllipse({0.64f, 0.34f}, {0.2f, 0.2f}, WithAlpha(kMoon, 0.18f));
    c.FillEllipse({0.64f, 0.34f}, {0.13f, 0.13f}, kMoon);
    c.FillEllipse({0.6f, 0.31f}, {0.03f, 0.025f}, Shade(kMoon, 0.9f));
    // Two small stars.
    c.FillEllipse({0.28f, 0.28f}, {0.022f, 0.022f}, Color::Rgb(0xfdf6e3));
    c.FillEllipse({0.36f, 0.18f}, {0.014f, 0.014f}, Color::Rgb(0xfdf6e3));
    // The tower: a tapering shaft on a hill, a gallery, a pointed roof and a lamp in its window.
    c.FillEllipse({0.5f, 0.98f}, {0.42f, 0.16f}, kTower);
    c.FillTriangle({0.4f, 0.9f}, {0.6f, 0.9f}, {0.46f, 0.42f}, kTower);
    c.FillTriangle({0.6f, 0.9f}, {0.54f, 0.42f}, {0.46f, 0.42f}, kTower);
    c.Line({0.41f, 0.42f}, {0.59f, 0.42f}, 0.05f, kTower);
    c.FillTriangle({0.43f, 0.41f}, {0.57f, 0.41f}, {0.5f, 0.24f}, kTower);
    c.FillEllipse({0.5f, 0.52f}, {0.03f, 0.04f}, Color::Rgb(0xffc45a));
    c.FillEllipse({0.5f, 0.52f}, {0.07f, 0.07f}, Color::Rgb(0xffc45a, 0.25f));
    // The rim over the hill's foot, and nothing outside it.
    c.Arc({0.5f, 0.5f}, {0.455f, 0.455f}, 0, 2 * kPi, 0.05f, UiTheme::kGoldDeep, 48);
    return c.ToRoundTexture(0.48f);
}

Render::TextureId BannerArt::Emblem() {
    return MeshCache::Instance().Texture("banner/emblem", [] { return PaintEmblem(); });
}

}  // namespace Velmora::Art
