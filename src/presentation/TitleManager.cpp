/*
 * Builds the title screen and chooses the scene that follows it. The constructor lays out the
 * fixed parts, which are the logo, the buttons and the footer labels. Initialize then starts the
 * button's pulse, decides whether restoring is offered and watches the title setting. Each id the
 * watch delivers rebuilds the backdrop through ShowVariant, from the star, peak and palette
 * tables, and starts that variant's music. Both the start button and a completed restore leave
 * through TransitionManager, whose fade-out loads the next scene.
 */
#include "presentation/TitleManager.h"

#include <array>

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "meta/BgmManager.h"
#include "presentation/PopupManager.h"
#include "presentation/SaveNotices.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/ConfigFile.h"
#include "services/WebPages.h"

namespace Velmora {
namespace {

// Position is measured from the top left corner and size is the diameter, since the corner radius
// is set to half of it. The alpha belongs to the single star; the palette's starAlpha is applied
// to the node holding them all.
struct StarSpot {
    float x, y, size, alpha;
};
// Hand-placed so the sky looks the same on every run.
constexpr std::array<StarSpot, 18> kStars{{{62, 88, 6, 0.9f},
                                           {148, 210, 4, 0.6f},
                                           {231, 64, 5, 0.8f},
                                           {318, 156, 3, 0.5f},
                                           {402, 92, 7, 1.0f},
                                           {488, 236, 4, 0.6f},
                                           {566, 128, 5, 0.8f},
                                           {668, 58, 4, 0.7f},
                                           {702, 220, 6, 0.9f},
                                           {96, 330, 3, 0.5f},
                                           {258, 302, 4, 0.6f},
                                           {618, 318, 3, 0.5f},
                                           {36, 520, 4, 0.4f},
                                           {704, 470, 4, 0.4f},
                                           {182, 452, 3, 0.35f},
                                           {560, 560, 3, 0.35f},
                                           {430, 612, 2, 0.3f},
                                           {318, 540, 3, 0.3f}}};

// x is the middle of the peak and size the side of its square before the turn. The first far peak,
// x -40 and size 420 on horizon 1060, is placed at left -250 and top 850, so half of it lies above
// the horizon line.
struct Peak {
    float x, size;
    int shade;  // which of the range's two colours
};
constexpr std::array<Peak, 7> kFarPeaks{
    {{-40, 420, 0}, {150, 360, 1}, {330, 460, 0}, {520, 380, 1}, {700, 440, 0}, {860, 380, 1}, {420, 300, 1}}};
constexpr std::array<Peak, 6> kNearPeaks{
    {{40, 300, 0}, {240, 260, 1}, {420, 320, 0}, {610, 280, 1}, {780, 300, 0}, {-120, 280, 1}}};

// The look of one title variant, by its resource name.
struct TitlePalette {
    // Must match the title master's resource name exactly; PaletteFor compares the whole string.
    std::string_view resourceName;
    unsigned skyTop, skyBottom, haze;
    float hazeAlpha, starAlpha;
    bool crescent;  // a crescent moon; otherwise a round sun or moon
    // shade colours the disc that cuts the crescent out of the orb. It is read only when crescent
    // is set, so the round variants leave it 0.
    unsigned orb, shade;
    float orbX, orbY, orbSize;
    // far and near are indexed by Peak::shade, so the peak tables may hold only 0 or 1 there.
    unsigned far[2], near[2], groundTop, groundBottom;
};
// PaletteFor falls back to the entry at index 1, so reordering this table changes the fallback.
constexpr std::array<TitlePalette, 4> kPalettes{{
    {"TitleHarborMorning",
     0x6fb8ec,
     0xfde3b8,
     0xfff4d8,
     0.6f,
     0.0f,
     false,
     0xfff6c8,
     0,
     120,
     170,
     120,
     {0x6d8fb5, 0x7d9ec2},
     {0x3f6283, 0x4a6f91},
     0x2f4f6e,
     0x1c3149},
    {"TitleLanternDusk",
     0x141a46,
     0xe98a5b,
     0xffd7a0,
     0.55f,
     1.0f,
     true,
     0xfff1c9,
     0x2e2a4c,
     560,
     150,
     96,
     {0x3b2f5c, 0x43356a},
     {0x1d1833, 0x221c3c},
     0x1d1833,
     0x0c0a18},
    {"TitleMidnightBakery",
     0x04061a,
     0x1f2657,
     0x8a7bd8,
     0.25f,
     1.0f,
     false,
     0xf3f0ff,
     0,
     540,
     130,
     110,
     {0x1a1d44, 0x20244f},
     {0x0d0f2a, 0x111433},
     0x0d0f2a,
     0x05060f},
    {"TitleFickleSky",
     0x4b5775,
     0xc4abc9,
     0xe8dff0,
     0.5f,
     0.35f,
     true,
     0xf7f1ff,
     0x5f6785,
     150,
     210,
     80,
     {0x59607f, 0x646b8b},
     {0x353a55, 0x3d4360},
     0x2c3048,
     0x181a2a},
}};

// Returns a reference into the constant table, so callers may keep it. An empty name, which
// ShowVariant passes when the master has no row, matches no entry and takes the fallback too.
const TitlePalette& PaletteFor(std::string_view resourceName) {
    for (const auto& p : kPalettes) {
        if (p.resourceName == resourceName) return p;
    }
    Log::Get("ui").warn("title variant {} has no look of its own; showing the dusk one", resourceName);
    return kPalettes[1];
}

}  // namespace

// No backdrop is made here, as the variant is not known yet. The names StartButton and
// RestoreButton matter, because Initialize looks both nodes up by them.
TitleManager::TitleManager() : Scene::Screen(kSceneName) {
    auto& logo = Root().Add<UI::Node>("Logo");
    logo.Place({0.5f, 0}, {0, 300}, {700, 300});
    UI::TextStyle titleStyle;
    titleStyle.size = 132;
    titleStyle.bold = true;
    titleStyle.color = UiTheme::kGold;
    titleStyle.outline = Color::Rgb(0x3a1d0c);
    titleStyle.wrap = false;
    logo.Add<UI::Text>("TitleLogo", "Velmora", titleStyle).Place({0.5f, 0.5f}, {0, -30}, {700, 170});
    auto& rule = logo.Add<UI::Image>("Rule");
    rule.Place({0.5f, 0.5f}, {0, 62}, {420, 4});
    rule.SetGradient(Color::Rgb(0xf2c45a, 0.9f), Color::Rgb(0xd4892e, 0.9f));
    UI::TextStyle subStyle;
    subStyle.size = 42;
    subStyle.bold = true;
    subStyle.color = UiTheme::kPaper;
    subStyle.outline = Color::Rgb(0x1b1530, 0.8f);
    subStyle.wrap = false;
    logo.Add<UI::Text>("Subtitle", "星灯りの遠征記", subStyle).Place({0.5f, 0.5f}, {0, 112}, {700, 64});

    auto& start = Root().Add<UI::Button>("StartButton", Color{0.05f, 0.04f, 0.12f, 0.55f});
    start.Place({0.5f, 0}, {0, 1010}, {560, 100});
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
    // The two halves meet at alpha 0.55 and at 1, so switching between them shows no jump. One
    // full pulse takes 3.2 s. Initialize links them by playing the other half whenever one ends.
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
    // Stays hidden until Initialize has asked the player's data whether the tutorial is finished.
    restore.SetVisible(false);

    auto& privacy = UiTheme::SubButton(Root(), "PrivacyPolicyButton", "プライバシーポリシー", {320, 56});
    privacy.Place({0, 1}, {24, -8}, {320, 56});
    privacy.SetOnClick([] {
        // The address is loaded from the configuration at each click, not when the screen is
        // built.
        Runtime::Current().Platform().OpenUrl(WebPages::Load(ConfigFile::DefaultPath()).privacyPolicyUrl);
    });

    UiTheme::Label(Root(), "Version", "Ver. 0.1.0", 24, Color::Rgb(0xffffff, 0.7f), UI::HAlign::Right)
        .Place({1, 1}, {-24, -20}, {300, 40});
    UiTheme::Label(Root(), "Copyright", "© Velmora Project", 24, Color::Rgb(0xffffff, 0.7f))
        .Place({0.5f, 1}, {0, -64}, {600, 40});
}

// An id without a master row still gives a complete backdrop: the fallback palette is used and
// only the music label is left out. Everything is added back to front, since later children are
// drawn over earlier ones.
void TitleManager::ShowVariant(int titleId) {
    const auto* row = Master::MasterDataManager::Instance().GetTitleMasterById(titleId);
    if (row == nullptr) Log::Get("ui").warn("no title variant {}", titleId);
    const TitlePalette& look = PaletteFor(row != nullptr ? std::string_view(row->ResourceName()) : std::string_view{});
    // The old backdrop goes first, so changing the variant does not stack one on another and the
    // name keeps pointing at a single node.
    if (UI::Node* old = Root().Find("Backdrop")) old->Destroy();
    auto& backdrop = Root().Add<UI::Node>("Backdrop");
    backdrop.Stretch();
    // The logo and the buttons were added in the constructor; without this the new backdrop would
    // be drawn over them.
    backdrop.MoveToBack();
    variantShown_ = titleId;

    auto& sky = backdrop.Add<UI::Image>("Background");
    sky.Stretch();
    sky.SetGradient(Color::Rgb(look.skyTop), Color::Rgb(look.skyBottom));
    sky.SetRaycastTarget(true);
    auto& haze = backdrop.Add<UI::Image>("Haze");
    haze.SetAnchors({0, 0.45f}, {1, 0.8f});
    // With the anchors spread, size is added to the anchored span, so zero makes the haze cover
    // exactly 45% to 80% of the height.
    haze.SetSize({0, 0});
    // Both ends use the same colour and only the alpha rises, so the haze has no visible upper
    // edge.
    haze.SetGradient(Color::Rgb(look.haze, 0), Color::Rgb(look.haze, look.hazeAlpha));

    auto& stars = backdrop.Add<UI::Node>("Stars");
    stars.Stretch();
    stars.SetAlpha(look.starAlpha);
    // A palette with starAlpha 0, such as the morning one, switches the whole group off instead of
    // drawing transparent stars.
    stars.SetVisible(look.starAlpha > 0);
    for (size_t i = 0; i < kStars.size(); ++i) {
        const StarSpot& st = kStars[i];
        auto& star = stars.Add<UI::Image>("Star" + std::to_string(i), Color{1, 0.97f, 0.88f, st.alpha});
        star.Place({0, 0}, {st.x, st.y}, {st.size, st.size});
        star.SetCornerRadius(st.size / 2);
    }
    auto& orb = backdrop.Add<UI::Image>("Moon", Color::Rgb(look.orb));
    orb.Place({0, 0}, {look.orbX, look.orbY}, {look.orbSize, look.orbSize});
    orb.SetCornerRadius(look.orbSize / 2);
    // The crescent is a second disc of the same size laid over the orb, moved right and up. For
    // the dusk orb of 96 units that is about 26 to the right and 9.6 up, leaving a sickle at the
    // lower left.
    if (look.crescent) {
        auto& shade = orb.Add<UI::Image>("Shade", Color::Rgb(look.shade));
        shade.Place({0, 0}, {look.orbSize * 0.27f, -look.orbSize * 0.1f}, {look.orbSize, look.orbSize});
        shade.SetCornerRadius(look.orbSize / 2);
    }

    // Two ranges of mountains: squares turned 45° standing on the horizon.
    auto addRange = [&backdrop](const char* name, const auto& peaks, const unsigned* colours, float horizon) {
        auto& range = backdrop.Add<UI::Node>(name);
        range.Stretch();
        for (size_t i = 0; i < peaks.size(); ++i) {
            const Peak& p = peaks[i];
            auto& peak = range.Add<UI::Image>("Peak" + std::to_string(i), Color::Rgb(colours[p.shade]));
            peak.Place({0, 0}, {p.x - p.size / 2, horizon - p.size / 2}, {p.size, p.size});
            peak.SetRotation(45);
        }
    };
    // The far range comes first and on the higher horizon, so the near range and then the ground
    // overlap its lower part.
    addRange("FarRange", kFarPeaks, look.far, 1060);
    addRange("NearRange", kNearPeaks, look.near, 1190);
    auto& ground = backdrop.Add<UI::Image>("Ground");
    ground.SetAnchors({0, 1}, {1, 1});
    ground.SetPivot({0.5f, 1});
    ground.SetSize({0, 240});
    ground.SetGradient(Color::Rgb(look.groundTop), Color::Rgb(look.groundBottom));

    if (row != nullptr) {
        UiTheme::Label(backdrop, "BgmText", "♪" + row->BgmName(), 26, Color::Rgb(0xffffff, 0.85f))
            .Place({0.5f, 1}, {0, -112}, {600, 40});
    }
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

// Goes to the tutorial only if the player counts as new and that scene is registered. With no
// tutorial mark, enemy level 1 and lap count 0 make a first run; level 5, or level 1 on a later
// lap, leads to the battle.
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
    TransitionManager::Instance().FadeOut(std::string(next));
}

}  // namespace Velmora
