/*
 * Creates the shared widgets and describes the shared animations. The widget builders add a node
 * to the given parent and hand back a reference, so the caller goes on from there: the title
 * screen places its SubButtons anew and gives them click handlers. The panel and both button kinds
 * start centred on the parent at the given size, while labels come unplaced. The clip functions
 * just return data and touch no node.
 */
#include "presentation/UiTheme.h"

namespace Velmora {

UI::Image& UiTheme::Panel(UI::Node& parent, std::string name, Vec2 size) {
    auto& rim = parent.Add<UI::Image>(std::move(name));
    rim.Place({0.5f, 0.5f}, {0, 0}, size);
    rim.SetGradient(kGold, kGoldDeep);
    rim.SetCornerRadius(28);
    rim.SetRaycastTarget(true);  // taps on the window do not fall through to what lies behind it
    auto& body = rim.Add<UI::Image>("Body");
    // The inset of 4 on each side leaves the rim showing as a border. The body's corner radius is
    // the rim's less that inset, 28 - 4 = 24, so the border keeps its width round the corners.
    body.Stretch(4, 4, 4, 4);
    body.SetGradient(Color::Rgb(0xfffaf0), Color::Rgb(0xeee3cf));
    body.SetCornerRadius(24);
    return rim;
}

UI::Button& UiTheme::MainButton(UI::Node& parent, std::string name, std::string label, Vec2 size) {
    auto& button = parent.Add<UI::Button>(std::move(name));
    button.Place({0.5f, 0.5f}, {0, 0}, size);
    button.SetGradient(kMainTop, kMainBottom);
    // Half the height gives fully round ends: a button 72 high gets a radius of 36.
    button.SetCornerRadius(size.y / 2);
    UI::TextStyle style;
    style.size = 30;
    style.bold = true;
    style.color = kMainLabel;
    style.wrap = false;
    button.Label().SetStyle(style);
    button.SetLabel(std::move(label));
    return button;
}

UI::Text& UiTheme::Outlined(UI::Text& text) {
    // Works on a copy of the present style, so size, colour and alignment survive and the outline
    // alone changes.
    UI::TextStyle style = text.Style();
    style.outline = kNightDeep;
    text.SetStyle(style);
    return text;
}

UI::Button& UiTheme::SubButton(UI::Node& parent, std::string name, std::string label, Vec2 size) {
    auto& button = parent.Add<UI::Button>(std::move(name));
    button.Place({0.5f, 0.5f}, {0, 0}, size);
    button.SetGradient(kSubTop, kSubBottom);
    button.SetCornerRadius(size.y / 2);
    UI::TextStyle style;
    style.size = 28;
    style.bold = true;
    style.color = Color::Rgb(0xffffff);
    style.wrap = false;
    button.Label().SetStyle(style);
    button.SetLabel(std::move(label));
    return button;
}

UI::Text& UiTheme::Label(UI::Node& parent, std::string name, std::string text, float size, Color color,
                         UI::HAlign align, bool bold) {
    UI::TextStyle style;
    style.size = size;
    style.color = color;
    style.hAlign = align;
    style.bold = bold;
    return parent.Add<UI::Text>(std::move(name), std::move(text), style);
}

UI::AnimationClip UiTheme::PopupShow() {
    using P = UI::AnimationTrack::Property;
    return {
        0.18, {{P::Alpha, 0, 1, Tweening::EaseType::EaseOut}, {P::Scale, 0.9f, 1, Tweening::EaseType::EaseOut}}, false};
}

UI::AnimationClip UiTheme::PopupHide() {
    using P = UI::AnimationTrack::Property;
    // Slightly shorter than the show, 0.15 s against 0.18 s.
    return {
        0.15, {{P::Alpha, 1, 0, Tweening::EaseType::EaseIn}, {P::Scale, 1, 0.92f, Tweening::EaseType::EaseIn}}, true};
}

UI::AnimationClip UiTheme::FadeShow(double seconds) {
    return {seconds, {{UI::AnimationTrack::Property::Alpha, 0, 1, Tweening::EaseType::Linear}}, false};
}

UI::AnimationClip UiTheme::FadeHide(double seconds) {
    return {seconds, {{UI::AnimationTrack::Property::Alpha, 1, 0, Tweening::EaseType::Linear}}, true};
}

}  // namespace Velmora
