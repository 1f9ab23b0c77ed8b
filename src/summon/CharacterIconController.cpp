/*
 * A tappable portrait whose two ways of setting it up share one path: SetUp passes ShowCharaInfo
 * as the action to SetUpAsAction, which stores the character, changes the picture and the tap
 * handler and starts the fade. Whether the icon can be tapped is separate state, changed through
 * SetButtonInteractive; setting up another character does not touch the filter.
 */
#include "summon/CharacterIconController.h"

#include "master/MasterDataManager.h"
#include "platform/ui/Animator.h"
#include "presentation/ContentPictures.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "summon/CharaInfoPopupController.h"

namespace Velmora {

using CommonLibrary::CharaType;

CharacterIconController::CharacterIconController(std::string name, float size)
    : UI::Button(std::move(name), Color{1, 1, 1, 0}) {
    SetSize({size, size});
    portrait_ = &Add<UI::Image>("Portrait");
    portrait_->Stretch();
    filter_ = &Add<UI::Image>("Filter", Color{0.02f, 0.02f, 0.06f, 0.6f});
    filter_->Stretch(4, 4, 4, 4);
    filter_->SetCornerRadius(size / 2);
    filter_->SetVisible(false);
    Animations().AddState("FadeIn", UiTheme::FadeShow(0.25));
}

// Looks in the table of the given type, as the id alone does not say which; without a row the name
// is empty.
std::string CharacterIconController::ShortName(int charaId, CharaType charaType) {
    auto& master = Master::MasterDataManager::Instance();
    if (charaType == CharaType::SupportChara) {
        const auto* row = master.GetSupportCharaMasterById(charaId);
        return row != nullptr ? row->ShortName() : "";
    }
    const auto* row = master.GetBattleCharaMasterById(charaId);
    return row != nullptr ? row->ShortName() : "";
}

void CharacterIconController::ShowCharaInfo(int charaId, CharaType charaType) {
    PopupManager::Instance().CharaInfoPopupController().SetUp(charaId, charaType);
}

void CharacterIconController::SetUp(int charaId, CharaType charaType) {
    SetUpAsAction(charaId, charaType, [](int id, CharaType type) { ShowCharaInfo(id, type); });
}

void CharacterIconController::SetUpAsAction(int charaId, CharaType charaType,
                                            std::function<void(int, CharaType)> onButtonClicked) {
    charaId_ = charaId;
    charaType_ = charaType;
    ContentPictures::CharaIcon(*portrait_, charaType, charaId);
    // The handler reads the id and type from the members at the tap, and an empty action leaves
    // just the sound.
    SetOnClick([this, onButtonClicked = std::move(onButtonClicked)] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        if (onButtonClicked) onButtonClicked(charaId_, charaType_);
    });
    Animations().Play("FadeIn");
}

// Keeps the filter the opposite of the interactive state; calling SetInteractable alone would
// leave the two out of step.
void CharacterIconController::SetButtonInteractive(bool interactive) {
    SetInteractable(interactive);
    filter_->SetVisible(!interactive);
}

}  // namespace Velmora
