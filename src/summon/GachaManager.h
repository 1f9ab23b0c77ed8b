#pragma once
// The summoning screen ("Gacha"): a single summon for 20 crystals, ten in a row for 200, and the
// selection summon for a ticket. Crystals and tickets are spent before the character joins; the
// buttons stay off from the spend until the result is shown. Until a character stands on the altar,
// the summoning circle waits there. While the screen is open the header shows crystals only.
#include <vector>

#include "core/Enumerations.h"
#include "presentation/MenuManagerBase.h"
#include "presentation/MenuScreenFrame.h"
#include "summon/GachaEffectController.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

class GachaManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "Gacha";
    static constexpr int kConsecutiveCount = 10;

    GachaManager();
    void Start() override;
    void Initialize();

    bool DidSelectGacha() const { return didSelectGacha; }
    // How the show looks for a character: rarer entries of the pool look rarer.
    static GachaEffectController::Rank RankOf(CommonLibrary::CharaType charaType, int charaId);

private:
    void OnSingleButtonClicked();
    void OnConsecutiveButtonClicked();
    void OnSelectButtonClicked();
    void OnCloseButtonClicked();
    void DoSingleGacha(int ownedCrystalQuantity);
    void DoConsecutiveGacha(int ownedCrystalQuantity);
    void DoSelectGacha(int charaId, CommonLibrary::CharaType charaType);
    // The character joins: a new record, a limit break, or the spare star at the last one.
    static void AddChara(const GachaResult& result);
    // The summoned character on the altar, or the waiting circle while nobody stands there.
    void ShowSummoned(bool shown);
    void SetButtonsInteractable(bool interactable);
    void ShowEffectThenResult(const GachaResult& result);
    void ShowResultPanel(const GachaResult& result);
    void HideResultPanel();

    MenuScreenFrame frame_;
    UI::Button* singleButton_;
    UI::Button* consecutiveButton_;
    UI::Button* selectButton_;
    UI::Button* poolButton_;
    UI::Image* charaImage_;
    UI::Node* waitingCircle_;
    UI::Image* resultPanel_;
    UI::Text* charaNameText_;
    UI::Node* newLabel_;
    UI::Node* limitBreakGroup_;
    UI::Text* maxLvText_;
    UI::Node* bonusItemGroup_;
    UI::Text* bonusItemText_;
    GachaEffectController* effect_;
    bool didSelectGacha = false;
};

}  // namespace Velmora
