/*
 * Fills the scroll list with entries that share one callback into PlayBgm. A tap then plays the
 * music, saves the id and has the entries in entries_ update their markers, so the mark moves from
 * the old choice to the new one.
 */
#include "meta/BgmSelectPopupController.h"

#include "core/GameManager.h"
#include "meta/BgmListButtonController.h"
#include "meta/BgmManager.h"

namespace Velmora {

BgmSelectPopupController::BgmSelectPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 1040}) {
    list_ = &Content().Add<UI::ScrollList>("BgmList", 12);
    list_->Stretch();
}

void BgmSelectPopupController::SetUp() {
    SetTitle("BGM");
    entries_.clear();
    auto onClicked = [this](int id) { PlayBgm(id); };
    auto& random = list_->Content().Add<BgmListButtonController>("BgmRandomButton");
    random.SetUp(onClicked);
    entries_.push_back(&random);
    for (const CommonLibrary::BgmData& data : CommonLibrary::BgmManager::BgmList()) {
        auto& entry = list_->Content().Add<BgmListButtonController>("Bgm" + std::to_string(data.Id()) + "Button");
        entry.SetUp(data, onClicked);
        entries_.push_back(&entry);
    }
}

void BgmSelectPopupController::PlayBgm(int id) {
    CommonLibrary::BgmManager::Instance().PlayBgm(id);
    // Has to come before the loop, because the entries read this saved choice to decide whether to
    // show their marker.
    CommonLibrary::GameManager::Instance().PlayerInfo().SetPlayingBgmId(id);
    for (BgmListButtonController* entry : entries_) entry->UpdatePlayingInfo();
}

}  // namespace Velmora
