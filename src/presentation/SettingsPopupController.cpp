/*
 * Lays out three volume sliders and a block of buttons at construction, then connects them to the
 * stored settings in SetUp. Buttons that need nothing from SetUp get their click action in the
 * constructor, while the sliders, the environment button and the backup button are kept as members
 * and get theirs later. The handlers capture nothing and fetch the managers when they run, so they
 * do not depend on this object.
 */
#include "presentation/SettingsPopupController.h"

#include "core/GameManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "services/ReviewManager.h"
#include "services/SaveCodeClipboard.h"

namespace Velmora {

SettingsPopupController::SettingsPopupController(std::string name) : PopupControllerBase(std::move(name), {660, 1080}) {
    // Rows are 90 high and start 110 apart, which leaves 20 between them. The last ends at 220 +
    // 90 = 310, above the first buttons at 340.
    bgmSlider_ = &VolumeRow("BgmRow", "BgmSlider", "BGM", 0);
    seSlider_ = &VolumeRow("SeRow", "SeSlider", "効果音", 110);
    voiceSlider_ = &VolumeRow("VoiceRow", "VoiceSlider", "ボイス", 220);
    // Buttons in two columns below the sliders: the game's settings and records, the backup, the
    // review and the credits, then the save's code.
    constexpr Vec2 kButton{280, 84};
    // Centred at -148 and 148, two 280-wide buttons span -288 to 288 with a gap of 16. That is the
    // 576 width of the backup button, so these numbers change together.
    constexpr float kLeft = -148;
    constexpr float kRight = 148;
    environmentButton_ = &UiTheme::MainButton(Content(), "EnvironmentSettingsButton", "環境設定", kButton);
    environmentButton_->Place({0.5f, 0}, {kLeft, 340}, kButton);
    auto& statistics = UiTheme::MainButton(Content(), "StatisticsButton", "統計", kButton);
    statistics.Place({0.5f, 0}, {kRight, 340}, kButton);
    statistics.SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        PopupManager::Instance().StatisticsPopupController().SetUp();
    });
    backupButton_ = &UiTheme::MainButton(Content(), "BackupButton", "バックアップ", {576, 84});
    backupButton_->Place({0.5f, 0}, {0, 444}, {576, 84});
    auto& review = UiTheme::SubButton(Content(), "ReviewButton", "レビュー", kButton);
    review.Place({0.5f, 0}, {kLeft, 548}, kButton);
    review.SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        ReviewManager::ShowReviewPopup();
    });
    auto& credits = UiTheme::SubButton(Content(), "CreditsButton", "クレジット", kButton);
    credits.Place({0.5f, 0}, {kRight, 548}, kButton);
    credits.SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        PopupManager::Instance().CreditsPopupController().SetUp();
    });
    UiTheme::Label(Content(), "SaveCodeLabel", "セーブコード（クリップボード）", 26, UiTheme::kInkSoft, UI::HAlign::Center,
                   true)
        .Place({0.5f, 0}, {0, 664}, {588, 44});
    auto& exportCode = UiTheme::SubButton(Content(), "SaveCodeExportButton", "コードを書き出す", kButton);
    exportCode.Place({0.5f, 0}, {kLeft, 714}, kButton);
    exportCode.SetOnClick([] { SaveCodeClipboard::Export(); });
    auto& importCode = UiTheme::SubButton(Content(), "SaveCodeImportButton", "コードを読み込む", kButton);
    importCode.Place({0.5f, 0}, {kRight, 714}, kButton);
    importCode.SetOnClick([] { SaveCodeClipboard::Import(); });
    CloseButton().SetLabel("閉じる");
}

UI::Slider& SettingsPopupController::VolumeRow(const char* rowName, const char* sliderName, const char* label,
                                               float top) {
    auto& row = Content().Add<UI::Node>(rowName);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetPosition({0, top});
    row.SetSize({0, 90});
    UiTheme::Label(row, "Label", label, 30, UiTheme::kInk, UI::HAlign::Left, true).Place({0, 0.5f}, {0, 0}, {150, 60});
    auto& slider = row.Add<UI::Slider>(sliderName, 0.0f, 1.0f, 0.5f);
    // Stretched across the row and 160 narrower than it, with the pivot at the right edge, the
    // slider leaves room on the left for the 150-wide label and a gap of 10.
    slider.SetAnchors({0, 0.5f}, {1, 0.5f});
    slider.SetPivot({1, 0.5f});
    slider.SetSize({-160, 64});
    return slider;
}

void SettingsPopupController::SetUp() {
    SetTitle("設定");
    auto& settings = CommonLibrary::GameManager::Instance().SettingInfo();
    // The stored volumes go in before the handlers below are attached, so the first filling cannot
    // write back to the settings.
    bgmSlider_->SetValue(settings.BgmVolume(), false);
    seSlider_->SetValue(settings.SeVolume(), false);
    voiceSlider_->SetValue(settings.VoiceVolume(), false);
    // Each value is stored the moment it moves; the music volume is re-applied by the sound manager,
    // which reads it from the settings.
    bgmSlider_->SetOnValueChanged([](float v) {
        CommonLibrary::GameManager::Instance().SettingInfo().SetBgmVolume(v);
        // Must follow the store above; in the other order the sound manager would read the
        // previous volume.
        SoundManager::Instance().ChangeBgmVolume(1);
    });
    // Effects and voices are only stored here, with no call to re-apply them.
    seSlider_->SetOnValueChanged([](float v) { CommonLibrary::GameManager::Instance().SettingInfo().SetSeVolume(v); });
    voiceSlider_->SetOnValueChanged(
        [](float v) { CommonLibrary::GameManager::Instance().SettingInfo().SetVoiceVolume(v); });
    environmentButton_->SetOnClick([] { PopupManager::Instance().EnvironmentSettingsPopupController().SetUp(); });
    backupButton_->SetOnClick([] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        PopupManager::Instance().BackupPopupController().SetUp();
    });
}

}  // namespace Velmora
