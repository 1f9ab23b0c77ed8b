/*
 * Lays out one pop-up for both kinds of character and fills it in two stages. The constructor
 * places the portrait, the name and two label-and-text pairs with empty texts, and SetUp then
 * writes them for one id. Both kinds set the title, the name and the same two pairs, so a later
 * SetUp leaves no text of the previous character behind.
 */
#include "summon/CharaInfoPopupController.h"

#include "battle/SupportCharaData.h"
#include "core/Define.h"
#include "master/MasterDataManager.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::CharaType;

CharaInfoPopupController::CharaInfoPopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 660}) {
    portrait_ = &Content().Add<UI::Image>("Portrait");
    portrait_->Place({0.5f, 0}, {0, 0}, {160, 160});
    nameText_ = &UiTheme::Label(Content(), "NameText", "", 34, UiTheme::kInk, UI::HAlign::Center, true);
    nameText_->Place({0.5f, 0}, {0, 176}, {540, 48});
    // Hands the two new nodes back through the reference parameters. A text starts 34 below its
    // label and is 40 high, so the pair at 236 ends at 310, 8 above the next pair at 318.
    auto line = [&](const char* labelName, const char* textName, float y, UI::Text*& label, UI::Text*& text) {
        label = &UiTheme::Label(Content(), labelName, "", 24, UiTheme::kInkSoft, UI::HAlign::Left, true);
        label->Place({0.5f, 0}, {0, y}, {520, 34});
        text = &UiTheme::Label(Content(), textName, "", 28, UiTheme::kInk, UI::HAlign::Left);
        text->Place({0.5f, 0}, {0, y + 34}, {520, 40});
    };
    line("Line1Label", "Line1Text", 236, line1Label_, line1Text_);
    line("Line2Label", "Line2Text", 318, line2Label_, line2Text_);
}

void CharaInfoPopupController::SetUp(int charaId, CharaType charaType) {
    ContentPictures::CharaIcon(*portrait_, charaType, charaId);
    auto& master = Master::MasterDataManager::Instance();
    if (charaType == CharaType::SupportChara) {
        SetTitle("サポートキャラ");
        const SupportCharaData data(charaId);
        nameText_->SetText(data.Master() != nullptr ? data.Master()->Name() : "");
        line1Label_->SetText("効果1");
        line1Text_->SetText(data.FirstBuff());
        line2Label_->SetText("効果2");
        line2Text_->SetText(data.SecondBuff());
        return;
    }
    SetTitle("バトルキャラ");
    const auto* row = master.GetBattleCharaMasterById(charaId);
    nameText_->SetText(row != nullptr ? row->Name() : "");
    // The copy character's skill names are patterns for her partner's; alone she shows the copy skill.
    using CommonLibrary::Define;
    const bool copy = charaId == Define::COPY_SHOT_SPELLCARD_CHARA_ID;
    line1Label_->SetText("ショット");
    // A missing row is tested before copy, so it leaves the text empty even for the copy
    // character's id.
    line1Text_->SetText(row == nullptr ? "" : copy ? std::string(Define::COPY_SKILL_NAME) : row->Attack2Name());
    line2Label_->SetText("スペルカード");
    line2Text_->SetText(row == nullptr ? "" : copy ? std::string(Define::COPY_SKILL_NAME) : row->Attack3Name());
}

}  // namespace Velmora
