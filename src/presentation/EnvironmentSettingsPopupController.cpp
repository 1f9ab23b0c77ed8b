#include "presentation/EnvironmentSettingsPopupController.h"

#include <array>

#include "core/GameManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

struct SkyChoice {
    const char* name;
    const char* label;
    CommonLibrary::SkyboxType type;
};
constexpr std::array<SkyChoice, 4> kSkies{{{"SkyNoonToggle", "昼の空", CommonLibrary::SkyboxType::Noon},
                                           {"SkyEveningToggle", "夕暮れの空", CommonLibrary::SkyboxType::Evening},
                                           {"SkyNightToggle", "夜の空", CommonLibrary::SkyboxType::Night},
                                           {"SkyLegacyToggle", "クラシック", CommonLibrary::SkyboxType::Legacy}}};

}  // namespace

EnvironmentSettingsPopupController::EnvironmentSettingsPopupController(std::string name)
    : PopupControllerBase(std::move(name), {660, 820}) {
    shadowToggle_ = &Row("ShadowToggle", "影を表示する", 0);
    UiTheme::Label(Content(), "SkyHeading", "空の種類", 28, UiTheme::kGoldDeep, UI::HAlign::Left, true)
        .Place({0, 0}, {0, 110}, {400, 50});
    for (size_t i = 0; i < kSkies.size(); ++i) {
        skyToggles_[i] = &Row(kSkies[i].name, kSkies[i].label, 170 + 96 * static_cast<float>(i));
        skyToggles_[i]->SetGroup(skyGroup_);
    }
    CloseButton().SetLabel("閉じる");
}

UI::Toggle& EnvironmentSettingsPopupController::Row(const char* name, const char* label, float top) {
    auto& toggle = Content().Add<UI::Toggle>(name);
    toggle.SetAnchors({0, 0}, {1, 0});
    toggle.SetPivot({0.5f, 0});
    toggle.SetPosition({0, top});
    toggle.SetSize({0, 80});
    UiTheme::Label(toggle, "Label", label, 30, UiTheme::kInk, UI::HAlign::Left).Stretch(0, 0, 140, 0);
    return toggle;
}

void EnvironmentSettingsPopupController::SetUp() {
    SetTitle("環境設定");
    auto& settings = CommonLibrary::GameManager::Instance().SettingInfo();
    shadowToggle_->SetIsOn(!settings.IsShadowInvalid(), false);
    shadowToggle_->SetOnValueChanged(
        [](bool on) { CommonLibrary::GameManager::Instance().SettingInfo().SetIsShadowInvalid(!on); });
    const auto current = settings.SkyboxType();
    // Any stored value other than noon, evening or night draws the legacy sky.
    size_t selected = kSkies.size() - 1;
    for (size_t i = 0; i < kSkies.size(); ++i) {
        if (kSkies[i].type == current) selected = i;
    }
    skyToggles_[selected]->SetIsOn(true, false);
    for (size_t i = 0; i < kSkies.size(); ++i) {
        const auto type = kSkies[i].type;
        skyToggles_[i]->SetOnValueChanged([type](bool on) {
            if (on) CommonLibrary::GameManager::Instance().SettingInfo().SetSkyboxType(type);
        });
    }
}

}  // namespace Velmora
