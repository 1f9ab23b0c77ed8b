/*
 * Shows one character's painting in a frame tinted with the character's colour, with name and
 * credits below. The constructor fixes the layout and SetUp replaces all the content, so one
 * pop-up serves battle and support characters in turn.
 */
#include "roster/CharaIllustPopupController.h"

#include <fmt/format.h>

#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"
#include "presentation/art/CharaIllustArt.h"
#include "roster/RosterArt.h"

namespace Velmora {

using CommonLibrary::CharaType;

CharaIllustPopupController::CharaIllustPopupController(std::string name)
    : PopupControllerBase(std::move(name), {700, 1080}) {
    SetTitle("イラスト");
    backdrop_ = &Content().Add<UI::Image>("Backdrop");
    backdrop_->Place({0.5f, 0}, {0, 0}, {600, 640});
    backdrop_->SetCornerRadius(24);
    // The illustration fills the frame: her painted figure on a backdrop of her own colours.
    picture_ = &backdrop_->Add<UI::Image>("CharaImage");
    picture_->Place({0.5f, 0.5f}, {0, 0}, {580, 620});
    picture_->SetCornerRadius(18);
    nameText_ = &UiTheme::Label(Content(), "NameText", "", 36, UiTheme::kInk, UI::HAlign::Center, true);
    nameText_->Place({0.5f, 0}, {0, 656}, {600, 50});
    cvText_ = &UiTheme::Label(Content(), "CvText", "", 26, UiTheme::kInk);
    cvText_->Place({0.5f, 0}, {0, 712}, {600, 36});
    illustText_ = &UiTheme::Label(Content(), "IllustText", "", 26, UiTheme::kInk);
    illustText_->Place({0.5f, 0}, {0, 752}, {600, 36});
}

void CharaIllustPopupController::SetUp(CharaType charaType, int charaId) {
    const auto& master = Master::MasterDataManager::Instance();
    std::string fullName;
    std::string cv;
    std::string illust;
    // Any type other than BattleChara is looked up in the support table, which leaves cv empty. An
    // id without a row leaves all three strings empty, so the name is blank and both credit lines
    // are hidden below.
    if (charaType == CharaType::BattleChara) {
        if (const auto* row = master.GetBattleCharaMasterById(charaId)) {
            fullName = row->Name();
            cv = row->Cv();
            illust = row->Illust();
        }
    } else if (const auto* row = master.GetSupportCharaMasterById(charaId)) {
        fullName = row->Name();
        illust = row->Illust();
    }
    const Color tint = RosterArt::CharaColor(charaType, charaId);
    // The upper colour is lifted towards white and the lower one darkened: a tint channel of 0.4
    // gives 0.55 + 0.18 = 0.73 above and 0.28 below.
    backdrop_->SetGradient(Color{0.55f + tint.r * 0.45f, 0.55f + tint.g * 0.45f, 0.55f + tint.b * 0.45f, 1},
                           Color{tint.r * 0.7f, tint.g * 0.7f, tint.b * 0.7f, 1});
    picture_->SetColor(Color{1, 1, 1, 1});
    // The square painting cut to the frame's shape at its sides.
    constexpr float kShownWidth = 580.0f / 620.0f;
    // The frame is 580 by 620, so about 0.935 of the painting's width is shown at full height,
    // with about 0.032 cut from each side. This keeps the figure from being squeezed.
    picture_->SetTexture(Art::CharaIllustArt::Texture(charaType, charaId), {(1 - kShownWidth) / 2, 0, kShownWidth, 1});
    nameText_->SetText(fullName);
    cvText_->SetText(fmt::format(fmt::runtime(kCvFormat), cv));
    cvText_->SetVisible(!cv.empty());
    illustText_->SetText(fmt::format(fmt::runtime(kIllustFormat), illust));
    illustText_->SetVisible(!illust.empty());
}

}  // namespace Velmora
