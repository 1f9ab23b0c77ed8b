/*
 * Gives the roster screens their shared looks: character colours and pictures, tab colours and the
 * focusable slot frames. Colours come from a look built out of the character's master row, while
 * pictures go either to the unmet texture or to the shared content pictures. A slot frame is made
 * once with its two animation states, and later focus changes play those states by name.
 */
#include "roster/RosterArt.h"

#include "master/MasterDataManager.h"
#include "platform/ui/Animator.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/art/CharaIconArt.h"
#include "presentation/art/CharaLook.h"

namespace Velmora::RosterArt {

using CommonLibrary::CharaType;

namespace {

// A missing master row does not fail: the look is then built from the id with species 1 and, for
// battle characters, effect 0.
Art::CharaLook LookOf(CharaType type, int charaId) {
    const auto& master = Master::MasterDataManager::Instance();
    if (type == CharaType::BattleChara) {
        const auto* row = master.GetBattleCharaMasterById(charaId);
        return Art::CharaLook::Of(charaId, row != nullptr ? row->Species() : 1,
                                  row != nullptr ? row->Attack1Effect() : 0);
    }
    // Support character 7, for example, takes the look of id 1007.
    const auto* row = master.GetSupportCharaMasterById(charaId);
    // Support characters take a look from the ids past the battle characters', so the two kinds differ.
    return Art::CharaLook::Of(1000 + charaId, row != nullptr ? row->Species() : 1, 0);
}

}  // namespace

Color CharaColor(CharaType type, int charaId) {
    const Art::CharaLook look = LookOf(type, charaId);
    return type == CharaType::BattleChara ? look.outfit : look.accent;
}

// Both paths reset the colour to white first, so a tint left on a reused image does not carry
// over.
void SetCharaPicture(UI::Image& image, CharaType type, int charaId, bool owned) {
    if (!owned) {
        // A character still to be met: its outline in the dark with a question mark, painted here.
        image.SetColor(Color{1, 1, 1, 1});
        image.SetTexture(Art::CharaIconArt::UnmetTexture(type, charaId));
        return;
    }
    image.SetColor(Color{1, 1, 1, 1});
    ContentPictures::CharaIcon(image, type, charaId);
}

// Each branch sets gradient and label colour together, so a tab can switch either way without
// keeping part of its former look.
void SetTabLook(UI::Button& tab, bool selected) {
    // The chosen tab wears the main button's gold and its dark label.
    if (selected) {
        tab.SetGradient(UiTheme::kMainTop, UiTheme::kMainBottom);
        tab.Label().SetColor(UiTheme::kMainLabel);
    } else {
        tab.SetGradient(UiTheme::kSubTop, UiTheme::kSubBottom);
        tab.Label().SetColor(Color{1, 1, 1, 1});
    }
}

UI::Button& AddSlotFrame(UI::Node& parent, std::string name, Vec2 position, float cornerRadius) {
    using P = UI::AnimationTrack::Property;
    auto& frame = parent.Add<UI::Button>(std::move(name));
    frame.Place({0.5f, 0}, position, {150, 150});
    frame.SetCornerRadius(cornerRadius);
    frame.Animations().AddState("Focused", {0.15, {{P::Scale, 1, 1.06f, Tweening::EaseType::EaseOut}}, false});
    frame.Animations().AddState("NotFocused", {0.15, {{P::Scale, 1, 1}}, false});
    return frame;
}

// Works on frames from AddSlotFrame, which registers the two state names played here. The focused
// state scales the frame from 1 to 1.06, so 150 becomes 159.
void SetSlotFrameFocused(UI::Button& frame, bool focused) {
    frame.Animations().Play(focused ? "Focused" : "NotFocused");
    if (focused) {
        frame.SetGradient(Color::Rgb(0xffe9a8), Color::Rgb(0xf2c45a));
    } else {
        frame.SetGradient(Color::Rgb(0xe9e4da), Color::Rgb(0xcfc7b8));
    }
}

}  // namespace Velmora::RosterArt
