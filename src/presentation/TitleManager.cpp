#include "presentation/TitleManager.h"

#include <array>

#include "core/Define.h"
#include "core/GameManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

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

struct Peak {
    float x, size;
    unsigned colour;
};
constexpr std::array<Peak, 7> kFarPeaks{{{-40, 420, 0x3b2f5c},
                                         {150, 360, 0x43356a},
                                         {330, 460, 0x3b2f5c},
                                         {520, 380, 0x43356a},
                                         {700, 440, 0x3b2f5c},
                                         {860, 380, 0x43356a},
                                         {420, 300, 0x4a3a72}}};
constexpr std::array<Peak, 6> kNearPeaks{{{40, 300, 0x1d1833},
                                          {240, 260, 0x221c3c},
                                          {420, 320, 0x1d1833},
                                          {610, 280, 0x221c3c},
                                          {780, 300, 0x1d1833},
                                          {-120, 280, 0x221c3c}}};

}  // namespace

TitleManager::TitleManager() : Scene::Screen(kSceneName) {
    BuildBackground();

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
    start.Animations().AddState("Idle", {1.6, {{P::Alpha, 1, 0.55f, Tweening::EaseType::EaseInOut}}, false, false});
    start.Animations().AddState("Pulse", {1.6, {{P::Alpha, 0.55f, 1, Tweening::EaseType::EaseInOut}}, false, false});

    UiTheme::Label(Root(), "Version", "Ver. 0.1.0", 24, Color::Rgb(0xffffff, 0.7f), UI::HAlign::Right)
        .Place({1, 1}, {-24, -20}, {300, 40});
    UiTheme::Label(Root(), "Copyright", "© Velmora Project", 24, Color::Rgb(0xffffff, 0.7f))
        .Place({0.5f, 1}, {0, -64}, {600, 40});
}

void TitleManager::BuildBackground() {
    auto& sky = Root().Add<UI::Image>("Background");
    sky.Stretch();
    sky.SetGradient(Color::Rgb(0x141a46), Color::Rgb(0xe98a5b));
    sky.SetRaycastTarget(true);
    auto& haze = Root().Add<UI::Image>("Haze");
    haze.SetAnchors({0, 0.45f}, {1, 0.8f});
    haze.SetSize({0, 0});
    haze.SetGradient(Color::Rgb(0xf7b27a, 0), Color::Rgb(0xffd7a0, 0.55f));

    auto& stars = Root().Add<UI::Node>("Stars");
    stars.Stretch();
    for (size_t i = 0; i < kStars.size(); ++i) {
        const StarSpot& s = kStars[i];
        auto& star = stars.Add<UI::Image>("Star" + std::to_string(i), Color{1, 0.97f, 0.88f, s.alpha});
        star.Place({0, 0}, {s.x, s.y}, {s.size, s.size});
        star.SetCornerRadius(s.size / 2);
    }
    auto& moon = Root().Add<UI::Image>("Moon", Color::Rgb(0xfff1c9));
    moon.Place({0, 0}, {560, 150}, {96, 96});
    moon.SetCornerRadius(48);
    auto& moonShade = moon.Add<UI::Image>("Shade", Color::Rgb(0x2e2a4c));
    moonShade.Place({0, 0}, {26, -10}, {96, 96});
    moonShade.SetCornerRadius(48);

    // Two ranges of mountains: squares turned 45° standing on the horizon.
    auto addRange = [this](const char* name, const auto& peaks, float horizon) {
        auto& range = Root().Add<UI::Node>(name);
        range.Stretch();
        for (size_t i = 0; i < peaks.size(); ++i) {
            const Peak& p = peaks[i];
            auto& peak = range.Add<UI::Image>("Peak" + std::to_string(i), Color::Rgb(p.colour));
            peak.Place({0, 0}, {p.x - p.size / 2, horizon - p.size / 2}, {p.size, p.size});
            peak.SetRotation(45);
        }
    };
    addRange("FarRange", kFarPeaks, 1060);
    addRange("NearRange", kNearPeaks, 1190);
    auto& ground = Root().Add<UI::Image>("Ground");
    ground.SetAnchors({0, 1}, {1, 1});
    ground.SetPivot({0.5f, 1});
    ground.SetSize({0, 240});
    ground.SetGradient(Color::Rgb(0x1d1833), Color::Rgb(0x0c0a18));
}

void TitleManager::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void TitleManager::Initialize() {
    // Alternate the start button's two pulse halves for as long as the title shows.
    auto* start = Root().FindAs<UI::Button>("StartButton");
    start->Animations().SetStateEndListener(
        [start](const std::string& state) { start->Animations().Play(state == "Idle" ? "Pulse" : "Idle"); });
    start->Animations().Play("Idle");
    TransitionManager::Instance().FadeIn();
}

void TitleManager::OnStartButtonClicked() {
    using CommonLibrary::Define;
    const bool tutorialEnd = CommonLibrary::GameManager::Instance().PlayerInfo().IsTutorialEnd();
    // The tutorial's first screen arrives with the tutorial; until then a first run goes to the battle.
    const bool tutorialReady = Scene::SceneManager::Instance().IsRegistered(Define::SCENE_NAME_TUTORIALSTART);
    const std::string_view next =
        !tutorialEnd && tutorialReady ? Define::SCENE_NAME_TUTORIALSTART : Define::SCENE_NAME_BATTLE;
    TransitionManager::Instance().FadeOut(std::string(next));
}

}  // namespace Velmora
