#pragma once
// The character list ("CharaList"), loaded over the battle from the footer: a battle tab and a support
// tab with one button per character, owned or not. Levels characters up, opens the detail screen and
// chooses the two sally members, one at a time or both at once.
#include <vector>

#include "core/Enumerations.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "presentation/MenuManagerBase.h"

namespace Velmora {

class BattleCharaListButtonController;
class SupportCharaListButtonController;

class CharaListManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "CharaList";

    CharaListManager();

    void Start() override;
    void Initialize();
    void CreateCharaList(CommonLibrary::CharaType charaType);
    void UpdateList() { CreateCharaList(currentCharaType_); }
    void UpdateBattleCharaButtonList();
    void UpdateBattleCharaAttendedSupportCharaButton();
    void UpdateSupportCharaButtonList();

    CommonLibrary::CharaType CurrentCharaType() const { return currentCharaType_; }

private:
    void OnBattleCharaButtonClicked(int charaId);
    void OnSupportCharaButtonClicked(int charaId);
    void OnSallyButtonClicked(int charaId);
    void OnBattleCharaLvUp(int charaId);
    void OnSupportCharaLvUp(int charaId);
    void OpenMemberSelect();
    void CloseList();

    CommonLibrary::CharaType currentCharaType_ = CommonLibrary::CharaType::BattleChara;
    UI::ScrollList* list_;
    UI::Button* battleTab_;
    UI::Button* supportTab_;
    UI::Button* memberSelectButton_;
    UI::Button* closeButton_;
    std::vector<BattleCharaListButtonController*> battleButtons_;
    std::vector<SupportCharaListButtonController*> supportButtons_;
    bool closing_ = false;
};

}  // namespace Velmora
