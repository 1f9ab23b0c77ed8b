/*
 * Shows short-lived effects by adding a new node to the given one, playing a "Show" animation on
 * it and destroying it when the animation ends. Callers keep no handle, and repeated calls each
 * get a node of their own.
 */
#include "roster/RosterEffects.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora::RosterEffects {

using P = UI::AnimationTrack::Property;

void ShowLvUp(UI::Node& over) {
    auto& label = UiTheme::Outlined(
        UiTheme::Label(over, "LvUpEffect", "レベルアップ！", 36, UiTheme::kGold, UI::HAlign::Center, true));
    label.Place({0.5f, 0.5f}, {0, 0}, {360, 60});
    // The style is a copy, so the outline and wrap changes take effect through SetStyle.
    UI::TextStyle style = label.Style();
    style.outline = Color::Rgb(0x6a3a10);
    style.wrap = false;
    label.SetStyle(style);
    label.Animations().AddState(
        "Show", {0.7,
                 {{P::OffsetY, 10, -50, Tweening::EaseType::EaseOut}, {P::Alpha, 1, 0, Tweening::EaseType::EaseIn}},
                 false});
    label.Animations().Play("Show", [&label] { label.Destroy(); });
}

void ShowBanner(UI::Node& over, std::string name, std::string caption, std::string detail, Color color) {
    auto& band = over.Add<UI::Image>(std::move(name));
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The detail line starts at 110 and is 50 high, reaching 160, which a band of 140 could not
    // hold.
    band.SetSize({0, detail.empty() ? 140.0f : 190.0f});
    // The lower colour is half the upper one, 0.8 becoming 0.4; the alpha of the passed colour is
    // not used.
    band.SetGradient(Color{color.r, color.g, color.b, 0.92f},
                     Color{color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, 0.92f});
    auto& text = UiTheme::Label(band, "Caption", std::move(caption), 56, UiTheme::kPaper, UI::HAlign::Center, true);
    text.Place({0.5f, 0}, {0, 18}, {700, 80});
    UI::TextStyle style = text.Style();
    style.outline = UiTheme::kNightDeep;
    text.SetStyle(style);
    if (!detail.empty()) {
        UiTheme::Label(band, "Detail", std::move(detail), 30, UiTheme::kGold, UI::HAlign::Center, true)
            .Place({0.5f, 0}, {0, 110}, {700, 50});
    }
    band.Animations().AddState(
        "Show", {1.4,
                 {{P::Scale, 1.15f, 1, Tweening::EaseType::EaseOut}, {P::Alpha, 1, 0, Tweening::EaseType::EaseIn}},
                 false});
    // The band removes itself in the end callback, so the captured reference must not be used
    // after it.
    band.Animations().Play("Show", [&band] { band.Destroy(); });
}

}  // namespace Velmora::RosterEffects
