#pragma once
// The game's look in one place: colours and the few building blocks every screen and pop-up uses
// (panels, the two button kinds, labels, the pop-up and overlay animations).
#include <string>

#include "platform/Math.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class UiTheme {
public:
    static constexpr Color kInk = Color::Rgb(0x2a2238);
    static constexpr Color kPaper = Color::Rgb(0xf6f1e7);
    static constexpr Color kGold = Color::Rgb(0xf2c45a);
    static constexpr Color kGoldDeep = Color::Rgb(0xd4892e);
    static constexpr Color kNight = Color::Rgb(0x141a33);
    static constexpr Color kNightDeep = Color::Rgb(0x0a0d1c);
    static constexpr Color kSky = Color::Rgb(0x7fd0ff);
    static constexpr Color kMuted = Color::Rgb(0x9aa3bd);
    static constexpr Color kDanger = Color::Rgb(0xe0605a);
    // Headings and amounts on the cream panels (kGoldDeep is for rims and fills).
    static constexpr Color kGoldInk = Color::Rgb(0x8a4e0c);
    // A red that white text reads on (kDanger is for gauges and marks).
    static constexpr Color kDangerDeep = Color::Rgb(0xb8352f);
    // Quiet text on the cream panels (kMuted is for the dark ones).
    static constexpr Color kInkSoft = Color::Rgb(0x5d5670);
    // The two button kinds' faces and labels.
    static constexpr Color kMainTop = Color::Rgb(0xffd978);
    static constexpr Color kMainBottom = Color::Rgb(0xe59a3a);
    static constexpr Color kMainLabel = Color::Rgb(0x4a2a10);
    static constexpr Color kSubTop = Color::Rgb(0x6e7898);
    static constexpr Color kSubBottom = Color::Rgb(0x4a5270);

    // A rounded window panel with a soft vertical gradient and a gold rim.
    static UI::Image& Panel(UI::Node& parent, std::string name, Vec2 size);
    // The main action (gold) and the secondary one (slate).
    static UI::Button& MainButton(UI::Node& parent, std::string name, std::string label, Vec2 size);
    static UI::Button& SubButton(UI::Node& parent, std::string name, std::string label, Vec2 size);
    static UI::Text& Label(UI::Node& parent, std::string name, std::string text, float size, Color color,
                           UI::HAlign align = UI::HAlign::Center, bool bold = false);

    // A dark rim around a label's letters, for text over the field, the sky or a bright face.
    static UI::Text& Outlined(UI::Text& text);

    static UI::AnimationClip PopupShow();
    static UI::AnimationClip PopupHide();
    static UI::AnimationClip FadeShow(double seconds);
    static UI::AnimationClip FadeHide(double seconds);
};

}  // namespace Velmora
