/*
 * Opens pop-ups by type: an accessor passes a node name to Open, which adds a fresh instance to
 * the shared holder node, starts its "Show" animation and hands back a reference. The caller then
 * fills the pop-up through that reference, so SetUp comes after construction and after the
 * animation has been started. The manager keeps no list of its own beside the holder, and an
 * opening does not replace or hide what is already there.
 */
#pragma once
// The pop-up layer. Each accessor opens a new pop-up of its kind on top of the others and returns its
// controller, whose SetUp the caller then calls. Several can be open at once.
#include <memory>
#include <string>
#include <vector>

#include "expedition/ExpeditionResultItemListPopupController.h"
#include "expedition/GettableItemListPopupController.h"
#include "meta/AchievementPopupController.h"
#include "meta/BgmInfoPopupController.h"
#include "meta/BgmSelectPopupController.h"
#include "meta/GetRewardPopupController.h"
#include "meta/LoginBonusPopupController.h"
#include "meta/StatisticsPopupController.h"
#include "meta/TitleSelectPopupController.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Node.h"
#include "presentation/CreditsPopupController.h"
#include "presentation/EnvironmentSettingsPopupController.h"
#include "presentation/GetResumeRewardPopupController.h"
#include "presentation/HelpPopupController.h"
#include "presentation/OKCancelPopupController.h"
#include "presentation/OKPopupController.h"
#include "presentation/PopupControllerBase.h"
#include "presentation/SettingsPopupController.h"
#include "roster/AwakeningConfirmPopupController.h"
#include "roster/BattleItemSelectPopupController.h"
#include "roster/BattleMemberSelectPopupController.h"
#include "roster/BattleUseItemConfirmPopupController.h"
#include "roster/BelongingsLvUpConfirmPopupController.h"
#include "roster/CharaIllustPopupController.h"
#include "roster/EvolutionConfirmPopupController.h"
#include "roster/ItemInfoPopupController.h"
#include "roster/ProtectionJewelConfirmPopupController.h"
#include "roster/ReleaseSealConfirmPopupController.h"
#include "roster/ReleaseSupportConfirmPopupController.h"
#include "roster/ReviveConfirmPopupController.h"
#include "roster/SupportCharaSelectPopupController.h"
#include "services/BackupPopupController.h"
#include "services/BackupResultPopupController.h"
#include "services/RequestReviewPopupController.h"
#include "services/RestorePopupController.h"
#include "services/ScreenShotSharePopupController.h"
#include "summon/CharaInfoPopupController.h"
#include "summon/GachaConfirmPopupController.h"
#include "summon/GachaConsecutiveResultPopupController.h"
#include "summon/GachaGettableCharaListPopupController.h"
#include "summon/SelectGachaConfirmPopupController.h"
#include "suppression/SuppressionEnemyInfoPopupController.h"
#include "suppression/SuppressionMemberSelectPopupController.h"
#include "suppression/SuppressionResultItemListPopupController.h"

namespace Velmora {

// The unique_ptr member rules out copying and the declared destructor suppresses the implicit
// move, so a manager stays where it was built and its holder pointer keeps referring to its own
// tree.
class PopupManager {
public:
    // The click handlers in the settings pop-up and the save notices call this anew at each
    // opening rather than keeping a reference to the manager.
    static PopupManager& Instance();
    PopupManager();
    ~PopupManager();

    // True while the layer holds any pop-up, including one that plays its hide animation.
    bool HasActivePopup() const;
    // Hide() on every pop-up in the layer.
    void HideAll();
    // Removes every pop-up at once, without animation.
    void ClearAll();
    // Returned by value, so the vector does not follow later openings and removals. The pointers
    // own nothing and must not be used after their pop-up has left the layer; IsHiding() tells one
    // that is already on its way out.
    std::vector<PopupControllerBase*> ActivePopups() const;

    ::Velmora::OKPopupController& OKPopupController() {
        // Inside this class the plain name means the accessor, which hides the type of the same
        // name, hence the full ::Velmora:: qualification here and in the return type. Calling this
        // twice opens two pop-ups that both carry the node name "OKPopupController", so keep the
        // reference for further changes and do not take the name as unique.
        return Open<::Velmora::OKPopupController>("OKPopupController");
    }
    ::Velmora::OKCancelPopupController& OKCancelPopupController() {
        // The caller's action is not part of opening. It arrives with SetUp, through either the
        // four-parameter overload or the six-parameter one that also takes the two captions.
        return Open<::Velmora::OKCancelPopupController>("OKCancelPopupController");
    }

    ::Velmora::SettingsPopupController& SettingsPopupController() {
        // SetUp is required here: the constructor leaves the three sliders at 0.5 and the
        // environment and backup buttons without a click action.
        return Open<::Velmora::SettingsPopupController>("SettingsPopupController");
    }
    ::Velmora::EnvironmentSettingsPopupController& EnvironmentSettingsPopupController() {
        // Opened from a button in the settings pop-up, whose handler does not hide the settings
        // first, so this one is stacked over them.
        return Open<::Velmora::EnvironmentSettingsPopupController>("EnvironmentSettingsPopupController");
    }
    ::Velmora::GetResumeRewardPopupController& GetResumeRewardPopupController() {
        // The node name comes from the class's own constant, so code that looks the pop-up up by
        // name can share it instead of repeating a literal.
        return Open<::Velmora::GetResumeRewardPopupController>(::Velmora::GetResumeRewardPopupController::kName);
    }
    ::Velmora::HelpPopupController& HelpPopupController() {
        // Until SetUp runs, the body is an empty string and the help title has not been set.
        return Open<::Velmora::HelpPopupController>("HelpPopupController");
    }
    ::Velmora::ExpeditionResultItemListPopupController& ExpeditionResultItemListPopupController() {
        return Open<::Velmora::ExpeditionResultItemListPopupController>(
            ::Velmora::ExpeditionResultItemListPopupController::kName);
    }
    ::Velmora::GettableItemListPopupController& GettableItemListPopupController() {
        return Open<::Velmora::GettableItemListPopupController>(::Velmora::GettableItemListPopupController::kName);
    }
    ::Velmora::SuppressionEnemyInfoPopupController& SuppressionEnemyInfoPopupController() {
        // kName is converted implicitly to Open's std::string parameter. A constant of type
        // std::string_view would not compile here without an explicit conversion.
        return Open<::Velmora::SuppressionEnemyInfoPopupController>(
            ::Velmora::SuppressionEnemyInfoPopupController::kName);
    }
    ::Velmora::SuppressionMemberSelectPopupController& SuppressionMemberSelectPopupController() {
        return Open<::Velmora::SuppressionMemberSelectPopupController>(
            ::Velmora::SuppressionMemberSelectPopupController::kName);
    }
    ::Velmora::SuppressionResultItemListPopupController& SuppressionResultItemListPopupController() {
        return Open<::Velmora::SuppressionResultItemListPopupController>(
            ::Velmora::SuppressionResultItemListPopupController::kName);
    }

    ::Velmora::ItemInfoPopupController& ItemInfoPopupController() {
        // A literal name is not tied to the type: renaming the class leaves the node under its old
        // name until this string is changed as well.
        return Open<::Velmora::ItemInfoPopupController>("ItemInfoPopupController");
    }
    ::Velmora::BattleItemSelectPopupController& BattleItemSelectPopupController() {
        return Open<::Velmora::BattleItemSelectPopupController>("BattleItemSelectPopupController");
    }
    ::Velmora::BattleUseItemConfirmPopupController& BattleUseItemConfirmPopupController() {
        return Open<::Velmora::BattleUseItemConfirmPopupController>("BattleUseItemConfirmPopupController");
    }
    ::Velmora::AwakeningConfirmPopupController& AwakeningConfirmPopupController() {
        return Open<::Velmora::AwakeningConfirmPopupController>("AwakeningConfirmPopupController");
    }
    ::Velmora::BelongingsLvUpConfirmPopupController& BelongingsLvUpConfirmPopupController() {
        return Open<::Velmora::BelongingsLvUpConfirmPopupController>("BelongingsLvUpConfirmPopupController");
    }
    ::Velmora::CharaIllustPopupController& CharaIllustPopupController() {
        return Open<::Velmora::CharaIllustPopupController>("CharaIllustPopupController");
    }
    ::Velmora::EvolutionConfirmPopupController& EvolutionConfirmPopupController() {
        return Open<::Velmora::EvolutionConfirmPopupController>("EvolutionConfirmPopupController");
    }
    ::Velmora::ProtectionJewelConfirmPopupController& ProtectionJewelConfirmPopupController() {
        return Open<::Velmora::ProtectionJewelConfirmPopupController>("ProtectionJewelConfirmPopupController");
    }
    ::Velmora::ReleaseSealConfirmPopupController& ReleaseSealConfirmPopupController() {
        return Open<::Velmora::ReleaseSealConfirmPopupController>("ReleaseSealConfirmPopupController");
    }
    ::Velmora::ReleaseSupportConfirmPopupController& ReleaseSupportConfirmPopupController() {
        return Open<::Velmora::ReleaseSupportConfirmPopupController>("ReleaseSupportConfirmPopupController");
    }
    ::Velmora::ReviveConfirmPopupController& ReviveConfirmPopupController() {
        return Open<::Velmora::ReviveConfirmPopupController>("ReviveConfirmPopupController");
    }
    ::Velmora::SupportCharaSelectPopupController& SupportCharaSelectPopupController() {
        return Open<::Velmora::SupportCharaSelectPopupController>("SupportCharaSelectPopupController");
    }
    ::Velmora::BattleMemberSelectPopupController& BattleMemberSelectPopupController() {
        return Open<::Velmora::BattleMemberSelectPopupController>("BattleMemberSelectPopupController");
    }

    ::Velmora::AchievementPopupController& AchievementPopupController() {
        return Open<::Velmora::AchievementPopupController>(::Velmora::AchievementPopupController::kName);
    }
    ::Velmora::GetRewardPopupController& GetRewardPopupController() {
        return Open<::Velmora::GetRewardPopupController>(::Velmora::GetRewardPopupController::kName);
    }
    ::Velmora::LoginBonusPopupController& LoginBonusPopupController() {
        return Open<::Velmora::LoginBonusPopupController>(::Velmora::LoginBonusPopupController::kName);
    }
    ::Velmora::CharaInfoPopupController& CharaInfoPopupController() {
        return Open<::Velmora::CharaInfoPopupController>("CharaInfoPopupController");
    }
    ::Velmora::GachaConfirmPopupController& GachaConfirmPopupController() {
        return Open<::Velmora::GachaConfirmPopupController>("GachaConfirmPopupController");
    }
    ::Velmora::GachaConsecutiveConfirmPopupController& GachaConsecutiveConfirmPopupController() {
        // No include above bears this type's name; its definition arrives through one of the other
        // headers, so removing an include that looks unrelated can break this accessor.
        return Open<::Velmora::GachaConsecutiveConfirmPopupController>("GachaConsecutiveConfirmPopupController");
    }
    ::Velmora::GachaConsecutiveResultPopupController& GachaConsecutiveResultPopupController() {
        return Open<::Velmora::GachaConsecutiveResultPopupController>("GachaConsecutiveResultPopupController");
    }
    ::Velmora::SelectGachaConfirmPopupController& SelectGachaConfirmPopupController() {
        return Open<::Velmora::SelectGachaConfirmPopupController>("SelectGachaConfirmPopupController");
    }
    ::Velmora::GachaGettableCharaListPopupController& GachaGettableCharaListPopupController() {
        return Open<::Velmora::GachaGettableCharaListPopupController>("GachaGettableCharaListPopupController");
    }
    ::Velmora::CreditsPopupController& CreditsPopupController() {
        // Takes the same path as the statistics: a settings button opens it and calls SetUp at
        // once, while the settings stay in the layer below.
        return Open<::Velmora::CreditsPopupController>("CreditsPopupController");
    }
    ::Velmora::StatisticsPopupController& StatisticsPopupController() {
        return Open<::Velmora::StatisticsPopupController>("StatisticsPopupController");
    }
    ::Velmora::RequestReviewPopupController& RequestReviewPopupController() {
        return Open<::Velmora::RequestReviewPopupController>("RequestReviewPopupController");
    }
    ::Velmora::ScreenShotSharePopupController& ScreenShotSharePopupController() {
        return Open<::Velmora::ScreenShotSharePopupController>(::Velmora::ScreenShotSharePopupController::kName);
    }

    ::Velmora::BgmSelectPopupController& BgmSelectPopupController() {
        return Open<::Velmora::BgmSelectPopupController>("BgmSelectPopupController");
    }
    ::Velmora::BgmInfoPopupController& BgmInfoPopupController() {
        return Open<::Velmora::BgmInfoPopupController>("BgmInfoPopupController");
    }
    ::Velmora::TitleSelectPopupController& TitleSelectPopupController() {
        return Open<::Velmora::TitleSelectPopupController>("TitleSelectPopupController");
    }
    ::Velmora::BackupPopupController& BackupPopupController() {
        // The settings pop-up's backup button opens this one after playing the OK sound, then
        // calls SetUp on the returned reference.
        return Open<::Velmora::BackupPopupController>("BackupPopupController");
    }
    ::Velmora::BackupResultPopupController& BackupResultPopupController() {
        return Open<::Velmora::BackupResultPopupController>("BackupResultPopupController");
    }
    ::Velmora::RestorePopupController& RestorePopupController() {
        // A new kind of pop-up needs its full header included above, not just a forward
        // declaration, because Open constructs the object and the accessor's body is compiled in
        // this header.
        return Open<::Velmora::RestorePopupController>("RestorePopupController");
    }

    // Opens a new instance of a pop-up kind in the layer and plays its "Show".
    template <class T>
    T& Open(std::string name) {
        // T must be a node that can be constructed from its name alone; anything else it needs has
        // to come through SetUp. The accessors above may call this template before its definition
        // because member bodies are compiled with the whole class in view.
        T& popup = holder_->Add<T>(std::move(name));
        // At this point the pop-up is built but not yet filled. In HelpPopupController().SetUp(),
        // for example, "Show" is started first and the title and text are set afterwards.
        popup.Animations().Play("Show");
        // The object belongs to the layer, not to the caller. The reference is meant for the SetUp
        // that follows and must not be used once the pop-up has been removed.
        return popup;
    }

    // Gives out the layer itself. A node added directly through it skips Open and therefore does
    // not get its "Show" animation played.
    UI::Node& PopupHolder() { return *holder_; }

private:
    // The only owning member; holder_ is a plain pointer and deletes nothing.
    std::unique_ptr<UI::Node> root_;
    // Has no initial value here, so the constructor must set it before anything is opened: Open
    // and PopupHolder dereference it without a null check.
    UI::Node* holder_;
};

}  // namespace Velmora
