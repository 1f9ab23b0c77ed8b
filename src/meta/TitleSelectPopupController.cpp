/*
 * Lists the title variants in a scrolling pop-up, one button per entry of the title list; a click
 * passes that entry's id back to the handler made here, which writes it to the settings and then
 * hides the pop-up.
 */
#include "meta/TitleSelectPopupController.h"

#include "core/GameManager.h"
#include "meta/BgmManager.h"
#include "meta/TitleListButtonController.h"

namespace Velmora {

TitleSelectPopupController::TitleSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {660, 820}) {
    list_ = &Content().Add<UI::ScrollList>("TitleList", 14);
    list_->Stretch();
}

void TitleSelectPopupController::SetUp() {
    SetTitle("タイトル画面");
    for (const CommonLibrary::TitleData& data : CommonLibrary::BgmManager::TitleList()) {
        auto& entry = list_->Content().Add<TitleListButtonController>("Title" + std::to_string(data.Id()) + "Button");
        entry.SetUp(data, [this](int id) {
            CommonLibrary::GameManager::Instance().SettingInfo().SetTitleId(id);
            Hide();
        });
    }
}

}  // namespace Velmora
