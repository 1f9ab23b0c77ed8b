/*
 * Shows the results of a summon one after another. SetUp builds a hidden cell for each result and
 * registers a frame callback, which calls Reveal as each cell's time comes; the button and the tap
 * area call RevealAll to show the rest at once. They all go by revealed_: cells before that index
 * are shown, those from it on are hidden, and once it reaches the number of cells the callback has
 * nothing left to do.
 */
#include "summon/GachaConsecutiveResultPopupController.h"

#include "battle/BattleCharaData.h"
#include "battle/SupportCharaData.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/IconGrid.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "summon/GachaManager.h"
#include "summon/GachaResultCharactorIconController.h"

namespace Velmora {

using CommonLibrary::CharaType;
using P = UI::AnimationTrack::Property;

namespace {
constexpr float kIcon = 104;
// Below the 104 portrait the rarity takes 4 to 28 and the name 28 to 76, which leaves 42 of the
// 118 for the mark.
constexpr float kCellHeight = kIcon + 118;  // the portrait, its rarity, its name in up to two lines, its mark

std::string NameOf(CharaType type, int id) {
    const auto& master = Master::MasterDataManager::Instance();
    if (type == CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(id);
        return row != nullptr ? row->Name() : std::string();
    }
    const auto* row = master.GetBattleCharaMasterById(id);
    return row != nullptr ? row->ShortName() : std::string();
}
}  // namespace

GachaConsecutiveResultPopupController::GachaConsecutiveResultPopupController(std::string name)
    : PopupControllerBase(std::move(name), {700, 760}) {}

std::string GachaConsecutiveResultPopupController::RarityText(CharaType charaType, int charaId) {
    switch (GachaManager::RankOf(charaType, charaId)) {
        case GachaEffectController::Rank::Rare:
            return "★★★";
        case GachaEffectController::Rank::Fine:
            return "★★";
        case GachaEffectController::Rank::Common:
            break;
    }
    return "★";
}

void GachaConsecutiveResultPopupController::SetUp(const std::vector<GachaResult>& gachaResultList) {
    SetTitle("召喚結果");
    cells_.clear();
    revealed_ = 0;
    auto& holder = Content().Add<UI::Node>("Results");
    holder.Stretch(0, 8, 0, 96);
    // A tap on the pop-up while results are still coming out shows them all.
    revealTapArea_ = &holder.Add<UI::Button>("RevealTapArea", Color{0, 0, 0, 0});
    revealTapArea_->Stretch();
    revealTapArea_->SetOnClick([this] { RevealAll(); });
    // 700 is the window's width from the constructor, so the two have to change together.
    IconGrid grid(holder, 700 - 60, {kIcon + 16, kCellHeight}, 8);
    for (size_t i = 0; i < gachaResultList.size(); ++i) {
        const GachaResult& result = gachaResultList[i];
        auto& cell = grid.Add<UI::Node>("Cell" + std::to_string(i + 1));
        auto& icon = cell.Add<GachaResultCharactorIconController>("Result" + std::to_string(i + 1), kIcon);
        icon.Place({0.5f, 0}, {0, 0}, {kIcon, kIcon});
        icon.SetUp(result);
        const bool rare = GachaManager::RankOf(result.CharaType, result.CharaId) == GachaEffectController::Rank::Rare;
        UiTheme::Label(cell, "RarityText", RarityText(result.CharaType, result.CharaId), 20,
                       rare ? Color::Rgb(0xa0401a) : UiTheme::kInk, UI::HAlign::Center, true)
            .Place({0.5f, 0}, {0, kIcon + 4}, {kIcon + 16, 24});
        UiTheme::Label(cell, "NameText", NameOf(result.CharaType, result.CharaId), 18, UiTheme::kInk)
            .Place({0.5f, 0}, {0, kIcon + 28}, {kIcon + 16, 48});
        cell.Animations().AddState("Reveal", {0.25, {{P::Alpha, 0, 1}, {P::Scale, 1.35f, 1, Tweening::EaseType::EaseOut}}, false});
        cell.SetVisible(false);
        cells_.push_back(&cell);
    }
    revealAllButton_ = &UiTheme::SubButton(Content(), "RevealAllButton", "すべて表示", {260, 64});
    revealAllButton_->Place({0.5f, 1}, {0, -16}, {260, 64});
    revealAllButton_->SetOnClick([this] { RevealAll(); });
    // With an empty list there is nothing to reveal, so both controls start hidden.
    revealAllButton_->SetVisible(!cells_.empty());
    revealTapArea_->SetVisible(!cells_.empty());

    auto& frames = Runtime::Current().Frames();
    shownAt_ = frames.RealTime();
    frames.EveryFrame(*this, [this] {
        if (revealed_ >= static_cast<int>(cells_.size())) return;
        const double since = Runtime::Current().Frames().RealTime() - shownAt_;
        // Cell i, counted from 0, is due i + 1 intervals after SetUp, so the first also waits one.
        // The loop catches up after a slow frame: with one cell shown and 3.5 intervals gone, it
        // reveals indexes 1 and 2 and stops, as the next needs 4. It ends because Reveal raises
        // revealed_.
        while (revealed_ < static_cast<int>(cells_.size()) && since >= kRevealInterval * (revealed_ + 1)) {
            Reveal(static_cast<size_t>(revealed_));
        }
    });
}

// index has to equal revealed_: a higher one would move the count past cells that are still
// hidden, and neither the callback nor RevealAll would come back to them.
void GachaConsecutiveResultPopupController::Reveal(size_t index) {
    UI::Node& cell = *cells_[index];
    cell.SetVisible(true);
    cell.Animations().Play("Reveal");
    revealed_ = static_cast<int>(index) + 1;
    SoundEffectManager::Instance().PlayOkButtonSound();
    if (revealed_ >= static_cast<int>(cells_.size())) {
        revealAllButton_->SetVisible(false);
        revealTapArea_->SetVisible(false);
    }
}

// Starts at revealed_ so that cells already out don't play their animation again. It plays no
// sound itself, where Reveal plays one for each cell.
void GachaConsecutiveResultPopupController::RevealAll() {
    for (size_t i = static_cast<size_t>(revealed_); i < cells_.size(); ++i) {
        cells_[i]->SetVisible(true);
        cells_[i]->Animations().Play("Reveal");
    }
    revealed_ = static_cast<int>(cells_.size());
    revealAllButton_->SetVisible(false);
    revealTapArea_->SetVisible(false);
}

}  // namespace Velmora
