/*
 * Builds the expedition list screen and keeps it in step with the place screen opened over it. The
 * constructor lays out the fixed parts; Initialize, registered from Start, fills the list with the
 * enabled places. A tap hands the place id over through ExpeditionMenuModel and loads the place
 * scene additively, so the list stays underneath, and the model's OnExpeditionInfoClosed callback
 * refreshes its buttons afterwards. Once closing_ is set, taps on places and further closes do
 * nothing.
 */
#include "expedition/ExpeditionListManager.h"

#include "expedition/ExpeditionMenuModel.h"
#include "master/MasterDataManager.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"

namespace Velmora {

ExpeditionListManager::ExpeditionListManager() : MenuManagerBase(kSceneName) {
    Root().Stretch();
    auto& backdrop = Root().Add<UI::Image>("Backdrop", Color{0.03f, 0.04f, 0.1f, 0.8f});
    backdrop.Stretch();
    backdrop.SetRaycastTarget(true);
    auto& panel = UiTheme::Panel(Root(), "ExpeditionListPanel", {710, 1060});
    // Below the header to the foot of the screen; a taller screen shows more of the list.
    panel.StretchHeight(207, 67);
    UiTheme::Label(panel, "TitleText", "探索", 40, UiTheme::kInk, UI::HAlign::Center, true)
        .Place({0.5f, 0}, {0, 18}, {400, 60});
    UiTheme::Label(panel, "GuideText", "探索に行くキャラを場所に送りだそう", 24, UiTheme::kInkSoft)
        .Place({0.5f, 0}, {0, 76}, {640, 34});
    list_ = &panel.Add<UI::ScrollList>("PlaceList", 14.0f);
    list_->Stretch(24, 124, 24, 130);
    auto& close = UiTheme::SubButton(panel, "CloseButton", "閉じる", {260, 84});
    close.SetShortcut(ShortcutKey::Back);
    close.Place({0.5f, 1}, {0, -26}, {260, 84});
    close.SetOnClick([this] { Close(); });
}

void ExpeditionListManager::Start() {
    MenuManagerBase::Start();
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void ExpeditionListManager::Initialize() {
    HeaderManager::Instance().ShowInfo(false, false, true);
    // The model is a singleton that can outlive this screen, so the callback checks the token
    // before touching `this`.
    ExpeditionMenuModel::Instance().OnExpeditionInfoClosed = [alive = Token(), this] {
        if (!alive.expired()) UpdateExpeditionPlaceList();
    };
    CreateExpeditionPlaceList();
}

// Appends to buttons_ without clearing it, so a second call would list every enabled place twice.
void ExpeditionListManager::CreateExpeditionPlaceList() {
    for (const auto& place : Master::MasterDataManager::Instance().ExpeditionPlaceMaster().param) {
        if (!place.IsEnabled()) continue;
        const int placeId = place.Id();
        auto button = std::make_unique<ExpeditionPlaceListButtonController>(list_->Content(), placeId);
        button->SetUp(placeId, place.Name(), [this, placeId] {
            // Ignores a tap while the place scene is already loaded, which would otherwise stack a
            // second copy.
            if (closing_ || Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_EXPEDITIONINFO))
                return;
            // Set before the load, so the id is in place when the new scene reads it.
            ExpeditionMenuModel::Instance().SetSelectingPlaceId(placeId);
            Scene::SceneManager::Instance().LoadScene(std::string(CommonLibrary::Define::SCENE_NAME_EXPEDITIONINFO),
                                                      Scene::LoadMode::Additive);
        });
        buttons_.push_back(std::move(button));
    }
}

// Refreshes existing buttons only; places are neither added nor removed.
void ExpeditionListManager::UpdateExpeditionPlaceList() {
    for (auto& button : buttons_) button->UpdateOnExpeditionInfo();
}

void ExpeditionListManager::Close() {
    if (closing_) return;
    closing_ = true;
    HeaderManager::Instance().ShowInfo(true, true, true);
    ExpeditionMenuModel::Instance().OnExpeditionInfoClosed = nullptr;
    MenuManagerBase::Close(true);
}

}  // namespace Velmora
