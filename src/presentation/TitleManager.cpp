#include "presentation/TitleManager.h"

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "meta/BgmManager.h"
#include "presentation/ContentPictures.h"
#include "presentation/PaintedWords.h"
#include "presentation/PopupManager.h"
#include "presentation/SaveNotices.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "presentation/art/PictureFit.h"
#include "presentation/art/TitleLogoArt.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/WebPages.h"

namespace Velmora {
TitleManager::TitleManager() : Scene::Screen(kSceneName) {
    // The variant's picture arrives through the content loader; until then the night behind it.
    auto& backdrop = Root().Add<UI::Node>("Backdrop");
    backdrop.Stretch();
    background_ = &backdrop.Add<UI::Image>("Background", Color::Rgb(0x141a46));
    background_->Stretch();
    background_->SetRaycastTarget(true);
    // The picture is taller than the design: the screen's shape decides the part shown, and a window can
    // change its shape at any time.
    Runtime::Current().Frames().Watch<Vec2>(
        *this, [this] {
            const Rect r = Root().WorldRect();
            return Vec2{r.w, r.h};
        },
        [this](const Vec2& size) {
            screenSize_ = size;
            FitBackground();
        });
    // Dusk gathers at the bottom edge, so the light texts there read on a bright street or courtyard too.
    auto& shade = backdrop.Add<UI::Image>("Shade");
    shade.SetAnchors({0, 1}, {1, 1});
    shade.SetPivot({0.5f, 1});
    shade.SetSize({0, 460});
    shade.SetGradient(Color::Rgb(0x0c0a20, 0), Color::Rgb(0x0c0a20, 0.72f));
    bgmText_ = &UiTheme::Label(backdrop, "BgmText", "", 26, Color::Rgb(0xffffff, 0.9f));
    bgmText_->Place({0.5f, 1}, {0, -170}, {600, 40});
    bgmText_->SetVisible(false);

    // The logo: the name and the subtitle painted in letters of their own.
    auto& logo = Root().Add<UI::Node>("Logo");
    logo.Place({0.5f, 0}, {0, 300}, {700, 340});
    auto& name = logo.Add<PaintedWords>("TitleLogo", "Velmora");
    name.Place({0.5f, 0.5f}, {0, -40}, Art::TitleLogoArt::kNameSize);
    name.SetTexture(Art::TitleLogoArt::NameTexture());
    auto& subtitle = logo.Add<PaintedWords>("Subtitle", "星灯りの遠征記");
    subtitle.Place({0.5f, 0.5f}, {0, 122}, Art::TitleLogoArt::kSubtitleSize);
    subtitle.SetTexture(Art::TitleLogoArt::SubtitleTexture());

    auto& start = Root().Add<UI::Button>("StartButton", Color{0.05f, 0.04f, 0.12f, 0.55f});
    // Kept with the texts at the bottom edge, below the cast however tall the screen is.
    start.Place({0.5f, 1}, {0, -224}, {560, 100});
    start.SetCornerRadius(50);
    start.SetClickGate(kStartButtonGate);
    UI::TextStyle startStyle;
    startStyle.size = 40;
    startStyle.bold = true;
    startStyle.color = UiTheme::kPaper;
    startStyle.outline = Color::Rgb(0x000000, 0.6f);
    startStyle.wrap = false;
    start.Label().SetStyle(startStyle);
    start.SetLabel("タップしてスタート");
    start.SetOnClick([this] { OnStartButtonClicked(); });
    using P = UI::AnimationTrack::Property;
    start.Animations().AddState("Idle", {1.6, {{P::Alpha, 1, 0.55f, Tweening::EaseType::EaseInOut}}, false, false});
    start.Animations().AddState("Pulse", {1.6, {{P::Alpha, 0.55f, 1, Tweening::EaseType::EaseInOut}}, false, false});

    // The title's settings: which variant (picture and music) greets the player.
    auto& settings = UiTheme::SubButton(Root(), "SettingsButton", "設定", {120, 72});
    settings.Place({1, 0}, {-84, 60}, {120, 72});
    settings.SetOnClick([] {
        PopupManager::Instance().TitleSelectPopupController().SetUp();
        SoundEffectManager::Instance().PlayOkButtonSound();
    });

    // Across from the settings, clear of the start button and the music's name.
    auto& restore = UiTheme::SubButton(Root(), "RestoreButton", "データ引き継ぎ", {240, 72});
    restore.Place({0, 0}, {84, 60}, {240, 72});
    restore.SetOnClick([this] { OnRestoreButtonClicked(); });
    restore.SetVisible(false);

    // The bottom edge: the privacy policy and the version on one row, the copyright on its own above them.
    auto& privacy = UiTheme::SubButton(Root(), "PrivacyPolicyButton", "プライバシーポリシー", {320, 56});
    privacy.Place({0, 1}, {24, -20}, {320, 56});
    privacy.SetOnClick([] { WebPages::OpenPrivacyPolicy(); });

    UiTheme::Label(Root(), "Version", "Ver. 0.1.0", 24, Color::Rgb(0xffffff, 0.8f), UI::HAlign::Right)
        .Place({1, 1}, {-24, -28}, {300, 40});
    UiTheme::Label(Root(), "Copyright", "© Velmora Project", 24, Color::Rgb(0xffffff, 0.8f))
        .Place({0.5f, 1}, {0, -100}, {600, 40});
}

void TitleManager::FitBackground() {
    if (background_->Texture() == 0) return;
    background_->SetTexture(background_->Texture(), Art::VisiblePart(pictureSize_, screenSize_));
}

void TitleManager::ShowVariant(int titleId) {
    const auto* row = Master::MasterDataManager::Instance().GetTitleMasterById(titleId);
    if (row == nullptr) Log::Get("ui").warn("no title variant {}", titleId);
    variantShown_ = titleId;
    bgmText_->SetVisible(row != nullptr);
    if (row == nullptr) return;
    bgmText_->SetText("♪" + row->BgmName());
    ContentPictures::TitleBg(*background_, titleId, true, [this](Vec2 pictureSize) {
        pictureSize_ = pictureSize;
        FitBackground();
    });
}

// Initialize reads the player's data, the settings and the title master, so it is handed over as a
// callback instead of being run here directly.
void TitleManager::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void TitleManager::Initialize() {
    // Alternate the start button's two pulse halves for as long as the title shows.
    auto* start = Root().FindAs<UI::Button>("StartButton");
    // The listener is set before the first Play, so the end of the very first half is already
    // caught. Any state other than Idle leads back to Idle.
    start->Animations().SetStateEndListener(
        [start](const std::string& state) { start->Animations().Play(state == "Idle" ? "Pulse" : "Idle"); });
    start->Animations().Play("Idle");
    // A restore replaces a fresh game's data; once the tutorial is done there is a game to lose.
    Root().Find("RestoreButton")->SetVisible(!CommonLibrary::GameManager::Instance().PlayerInfo().IsTutorialEnd());
    // The variant's background (and, with the music, its track) follows the setting; the first one
    // shown fades the screen in.
    Runtime::Current().Frames().Watch<int>(
        *this, [] { return CommonLibrary::GameManager::Instance().SettingInfo().TitleId(); },
        [this](const int& titleId) {
            // variantShown_ is 0 until ShowVariant stores an id, so it has to be read before that
            // call. This relies on title ids not being 0. Later changes of the setting swap the
            // backdrop and music without another fade.
            const bool first = variantShown_ == 0;
            ShowVariant(titleId);
            const auto* row = Master::MasterDataManager::Instance().GetTitleMasterById(titleId);
            // Without a master row, track id 0 is passed on.
            CommonLibrary::BgmManager::Instance().PlayBgm(row != nullptr ? row->BgmId() : 0);
            if (first) TransitionManager::Instance().FadeIn();
        });
    SaveNotices::Instance().ShowUnreadableSaveOnTitle();
}

// The callback handed to the pop-up closes all pop-ups and goes to the battle. It does not pass
// through OnStartButtonClicked, so the tutorial check there plays no part after a restore.
void TitleManager::OnRestoreButtonClicked() {
    PopupManager::Instance().RestorePopupController().SetUp([] {
        PopupManager::Instance().HideAll();
        TransitionManager::Instance().FadeOut(std::string(CommonLibrary::Define::SCENE_NAME_BATTLE));
    });
}

void TitleManager::OnStartButtonClicked() {
    using CommonLibrary::Define;
    const auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // A save that has fought on without the tutorial's mark (made before the game had one) is no first
    // run: its tutorial would wait for enemy levels it has long passed.
    const bool tutorialEnd = player.IsTutorialEnd() || player.EnemyLv() > 1 || player.EnemyLapCount() > 0;
    // The tutorial's first screen arrives with the tutorial; until then a first run goes to the battle.
    const bool tutorialReady = Scene::SceneManager::Instance().IsRegistered(Define::SCENE_NAME_TUTORIALSTART);
    const std::string_view next =
        !tutorialEnd && tutorialReady ? Define::SCENE_NAME_TUTORIALSTART : Define::SCENE_NAME_BATTLE;
    SoundEffectManager::Instance().PlayOkButtonSound();
    TransitionManager::Instance().FadeOut(std::string(next));
}

}  // namespace Velmora
