#pragma once
// The character detail screen ("CharaInfo"), loaded over the character list: one owned character at a
// time, a battle character as its turning figure with its growth operations, a support character as
// its picture with awakening and evolution. Left and right walk the owned characters of the kind shown.
#include <memory>
#include <utility>
#include <vector>

#include "core/Enumerations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/MenuManagerBase.h"

namespace Velmora {

class BattleCharaInfoUIController;
class CharaModelViewController;
class SupportCharaInfoUIController;

class CharaInfoManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "CharaInfo";
    // How long after the evolution effect starts the new battle character is shown.
    static constexpr double kEvolvedCharaShowDelay = 1.0;

    CharaInfoManager();
    ~CharaInfoManager() override;

    void Start() override;
    void Initialize();
    // Shows the character selected in the menu model.
    void SetChara();
    void ClearChara();

    CommonLibrary::CharaType SelectedCharaType() const { return charaType_; }
    int CharaId() const { return charaId_; }
    int Index() const { return index_; }
    CharaModelViewController& ModelView() { return *modelView_; }

private:
    std::vector<int> OwnedIds(CommonLibrary::CharaType type) const;
    void Select(CommonLibrary::CharaType type, int index);
    void Step(int delta);
    void RefreshPanel();
    void Back();
    // Growth operations of the battle view.
    void OnReleaseSeal();
    void OnBelongingsLvUp();
    void OnProtectionJewel();
    void OnRevive();
    // Support view.
    void OnAwakening();
    void OnEvolution();
    void Evolve(int supportCharaId);
    void ShowEffect(const std::string& caption, const std::string& detail, Color color);

    CommonLibrary::CharaType charaType_ = CommonLibrary::CharaType::BattleChara;
    int charaId_ = 0;
    int index_ = 0;
    CharaModelViewController* modelView_;
    UI::Image* cutinImage_;
    UI::Image* supportImage_;
    BattleCharaInfoUIController* battlePanel_;
    SupportCharaInfoUIController* supportPanel_;
    UI::Node* effectLayer_;
    UI::Button* battleTab_;
    UI::Button* supportTab_;
    // The screens below, set aside while this one is open.
    std::vector<std::pair<UI::Node*, std::weak_ptr<const void>>> coveredRoots_;
    bool closing_ = false;
};

}  // namespace Velmora
