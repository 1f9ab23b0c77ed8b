/*
 * Builds the header as one node tree on its own canvas, whose parts are then shown, hidden, filled
 * and animated. Install arranges for Initialize to run once the game state has started, which
 * wires the first buttons and starts the job that takes toasts from their queue. ShowInfo decides
 * from the counters a screen wants, and from whether a tutorial runs, how high the bar is and
 * which buttons appear. RenderScreenShot draws the interface into a texture, with a decoration
 * made visible just for that picture.
 */
#include "presentation/HeaderManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Define.h"
#include "core/GameManager.h"
#include "core/GameStateMessages.h"
#include "platform/Log.h"
#include "platform/MessageBus.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/ContentPictures.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {
namespace {

constexpr float kCounterWidth = 182;
constexpr float kCounterHeight = 52;
constexpr float kRowTop = 12;
// The counters end at 12 + 52 = 64, and the buttons, 44 high, end at 114, inside the 120 of the
// full bar.
constexpr float kButtonRowTop = 70;
// The button row is inset by 12 on each side, so the share button covers 12 to 108; this leaves a
// gap of 10.
constexpr float kExpUpLeft = 118;  // right of the share button
constexpr float kExpUpWidth = 270;

// The button starts in the parent's top right corner and callers shift it left with a negative x:
// -106 puts one just 10 beyond a button 96 wide.
UI::Button& SmallButton(UI::Node& parent, const char* name, const char* label, float width) {
    auto& b = parent.Add<UI::Button>(name);
    b.Place({1, 0}, {0, 0}, {width, 44});
    b.SetGradient(Color::Rgb(0x4a5378), Color::Rgb(0x333a59));
    b.SetCornerRadius(22);
    UI::TextStyle style;
    style.size = 24;
    style.bold = true;
    style.wrap = false;
    style.color = UiTheme::kPaper;
    b.Label().SetStyle(style);
    b.SetLabel(label);
    return b;
}

}  // namespace

HeaderManager& HeaderManager::Instance() { return Runtime::Current().Singleton<HeaderManager>(); }

HeaderManager::HeaderManager() : root_(std::make_unique<UI::Node>("HeaderManager")) {
    root_->Stretch();
    header_ = &root_->Add<UI::Node>("Header");
    header_->SetAnchors({0, 0}, {1, 0});
    header_->SetPivot({0.5f, 0});
    header_->SetSize({0, 200});
    header_->SetVisible(false);  // the battle screen shows it
    using P = UI::AnimationTrack::Property;
    // Show and Hide mirror each other. The shift of 140 is more than the tallest bar's 120, so the
    // bar leaves the screen completely.
    header_->Animations().AddState(
        "Show", {0.25,
                 {{P::OffsetY, -140, 0, Tweening::EaseType::EaseOut}, {P::Alpha, 0, 1, Tweening::EaseType::Linear}},
                 false});
    header_->Animations().AddState(
        "Hide",
        {0.2, {{P::OffsetY, 0, -140, Tweening::EaseType::EaseIn}, {P::Alpha, 1, 0, Tweening::EaseType::Linear}}, true});

    bgImageTr_ = &header_->Add<UI::Image>("BgImage");
    bgImageTr_->SetAnchors({0, 0}, {1, 0});
    bgImageTr_->SetPivot({0.5f, 0});
    bgImageTr_->SetSize({0, kBarHeightThree});
    bgImageTr_->SetGradient(Color::Rgb(0x1b2040, 0.92f), Color::Rgb(0x12162c, 0.92f));
    bgImageTr_->SetRaycastTarget(true);

    auto& row = header_->Add<UI::Node>("CounterRow");
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetPosition({0, kRowTop});
    row.SetSize({0, kCounterHeight});
    // Counter finds CounterRow by name under header_, so the row has to exist before these calls.
    expGroupTr_ = &Counter("ExpGroup", "ExpText", kExpItemId, expText_);
    goldGroupTr_ = &Counter("GoldGroup", "GoldText", kGoldItemId, goldText_);
    crystalGroupTr_ = &Counter("CrystalGroup", "CrystalText", kCrystalItemId, crystalText_);

    // The last parameter is the offset from the row's right edge: help at -12 is 52 wide, so the
    // next button at -72 leaves 8 between them. A radius of half the width makes them circles.
    auto round = [&](const char* name, const char* label, float right) -> UI::Button& {
        auto& b = SmallButton(row, name, label, 52);
        b.Place({1, 0}, {right, 0}, {52, 52});
        b.SetCornerRadius(26);
        return b;
    };
    helpButton_ = &round("HelpButton", "？", -12);
    achievementButton_ = &round("AchievementButton", "★", -72);
    achievementBadgeImage_ = &achievementButton_->Add<UI::Image>("AchievementBadge", UiTheme::kDanger);
    achievementBadgeImage_->Place({1, 0}, {4, -4}, {18, 18});
    achievementBadgeImage_->SetCornerRadius(9);
    achievementBadgeImage_->SetVisible(false);

    auto& buttons = header_->Add<UI::Node>("ButtonRow");
    buttons.SetAnchors({0, 0}, {1, 0});
    buttons.SetPivot({0.5f, 0});
    buttons.SetPosition({0, kButtonRowTop});
    buttons.SetSize({-24, 44});
    settingsButton_ = &SmallButton(buttons, "SettingsButton", "設定", 96);
    settingsButton_->SetPosition({0, 0});
    bgmButton_ = &SmallButton(buttons, "BgmButton", "BGM", 96);
    bgmButton_->SetPosition({-106, 0});
    useItemButton_ = &SmallButton(buttons, "UseItemButton", "アイテム", 128);
    useItemButton_->SetPosition({-212, 0});
    tutorialSkipButton_ = &SmallButton(buttons, "TutorialSkipButton", "スキップ", 128);
    // Shares the place of the settings button; ShowInfo and SetAsTutorialEnd never show both.
    tutorialSkipButton_->SetPosition({0, 0});
    tutorialSkipButton_->SetVisible(false);
    shareButton_ = &SmallButton(buttons, "ShareButton", "共有", 96);
    shareButton_->Place({0, 0}, {0, 0}, {96, 44});

    // In the bar's button row, between 共有 and アイテム: below the bar the field's labels come and go
    // (the enemy's level is pushed up against the bar), and nothing else of the header sits here.
    auto& expUp = header_->Add<UI::Image>("ExpUpGroup", Color::Rgb(0xe0605a, 0.92f));
    expUp.Place({0, 0}, {kExpUpLeft, kButtonRowTop}, {kExpUpWidth, 44});
    expUp.SetCornerRadius(22);
    expUpGroupTr_ = &expUp;
    UiTheme::Label(*expUpGroupTr_, "ExpUpLabel", "経験値2倍", 22, UiTheme::kPaper, UI::HAlign::Left, true)
        .Stretch(14, 0, 130, 0);
    expUpRestTimeText_ =
        &UiTheme::Label(*expUpGroupTr_, "ExpUpRestTimeText", "", 24, UiTheme::kPaper, UI::HAlign::Right, true);
    expUpRestTimeText_->Stretch(128, 0, 14, 0);

    // Shown only while a screenshot is drawn: a strip along the bottom (where the banner would be) with
    // the game's name and the enemy level the party is fighting.
    auto& strip = root_->Add<UI::Image>("ScreenShotGroup");
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    strip.SetSize({0, kScreenShotStripHeight});
    strip.SetGradient(Color::Rgb(0x1b2040), Color::Rgb(0x0a0d1c));
    ssGroupTr_ = &strip;
    auto& rim = ssGroupTr_->Add<UI::Image>("ScreenShotRim", UiTheme::kGold);
    rim.SetAnchors({0, 0}, {1, 0});
    rim.SetPivot({0.5f, 0});
    rim.SetSize({0, 4});
    UiTheme::Label(*ssGroupTr_, "ScreenShotLogo", "Velmora", 48, UiTheme::kGold, UI::HAlign::Left, true)
        .Place({0, 0.5f}, {36, 2}, {320, 64});
    ssEnemyLvText_ =
        &UiTheme::Label(*ssGroupTr_, "ScreenShotEnemyLvText", "", 32, UiTheme::kPaper, UI::HAlign::Right, true);
    ssEnemyLvText_->Place({1, 0.5f}, {-36, 2}, {340, 48});

    // Holds the toasts. It hangs on root_ and not on header_, so toasts still appear while the bar
    // is hidden or slid away.
    uiHolderTr_ = &root_->Add<UI::Node>("UiHolder");
    uiHolderTr_->SetAnchors({0, 0}, {1, 0});
    uiHolderTr_->SetPivot({0.5f, 0});
    uiHolderTr_->SetPosition({0, 190});
    uiHolderTr_->SetSize({0, 80});

    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kHeader);
    // No tutorial query is installed yet, so this gives the normal battle layout with all
    // counters.
    ShowInfo(true, true, true);
}

HeaderManager::~HeaderManager() {
    // The stage may already be gone when the header is destroyed; the canvas is taken out only if
    // there is still a stage holding it.
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

// Builds one counter and hands back two things: the group, which ShowInfo places and hides, and
// through text the amount, which Refresh writes. All groups sit at x = 0 until ShowInfo spreads
// them out.
UI::Node& HeaderManager::Counter(const char* groupName, const char* textName, int itemId, UI::Text*& text) {
    auto& group = header_->Find("CounterRow")->Add<UI::Image>(groupName, Color::Rgb(0x0a0d1c, 0.75f));
    group.Place({0, 0}, {0, 0}, {kCounterWidth, kCounterHeight});
    group.SetCornerRadius(kCounterHeight / 2);
    // The counter wears the icon its item has everywhere else (the coin, the experience, the crystal).
    auto& badge = group.Add<UI::Image>("Icon");
    badge.Place({0, 0.5f}, {4, 0}, {44, 44});
    ContentPictures::ItemIcon(badge, itemId);
    text = &UiTheme::Label(group, textName, "0", 28, UiTheme::kPaper, UI::HAlign::Right, true);
    text->Stretch(52, 0, 16, 0);
    return group;
}

void HeaderManager::SetButtonAction(UI::Button& button, std::function<void()> action) {
    // The header's buttons answer with the OK sound; the tutorial skip and the share button have their own flows.
    if (&button == tutorialSkipButton_ || &button == shareButton_) {
        button.SetOnClick(std::move(action));
        return;
    }
    button.SetOnClick([action = std::move(action)] {
        // An empty action is allowed; the click then just plays the sound. Otherwise the sound
        // follows the action.
        if (action) action();
        SoundEffectManager::Instance().PlayOkButtonSound();
    });
}

void HeaderManager::Install() {
    auto& header = Instance();
    MessageBus::Instance().Subscribe<CommonLibrary::GameStateStartedMessage>(
        *header.root_, [&header](const CommonLibrary::GameStateStartedMessage&) { header.Initialize(); });
    // Subscribing first and checking afterwards covers a state that starts later as well as one
    // already there. Should both apply, initialized_ turns the second call into nothing.
    if (Runtime::Current().HasSingleton<CommonLibrary::GameManager>()) header.Initialize();
}

void HeaderManager::Initialize() {
    // A second pass would add another frame job and put the default help and settings actions back
    // over any set since.
    if (initialized_) return;
    initialized_ = true;
    ShowOrHideExpUpGroup(false);
    // From here on this class shows the strip only inside RenderScreenShot.
    ssGroupTr_->SetVisible(false);
    // Every button keeps its 0.5 s click gate (the buttons' default).
    SetButtonAction(*helpButton_, [] { PopupManager::Instance().HelpPopupController().SetUp(); });
    SetButtonAction(*settingsButton_, [] { PopupManager::Instance().SettingsPopupController().SetUp(); });
    Runtime::Current().Frames().EveryFrame(*root_, [this] {
        // Tested before the pacing, because a pass with nothing to show would use up the interval
        // and hold back a toast queued just after it.
        if (toastWaitingList_.empty()) return;
        // Lets one toast through per interval: of two queued together, the first shows at once and
        // the second about a second later. The time is real time.
        if (!toastPacing_.Pass(Runtime::Current().Frames().RealTime())) return;
        ShowNextToast();
    });
}

// The counters are not bound to the player's data; they keep their old numbers until this is
// called again after a change.
void HeaderManager::Refresh() {
    auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    expText_->SetText(CommonLibrary::Define::GetBigNumberString(player.Exp()));
    goldText_->SetText(CommonLibrary::Define::GetBigNumberString(player.Gold()));
    crystalText_->SetText(fmt::format("{}", player.CrystalCount()));
}

void HeaderManager::ShowOrHideMenuUI(bool isShow) { header_->Animations().Play(isShow ? "Show" : "Hide"); }

// Packs the shown counters from the left without gaps for hidden ones. With experience and
// crystals only, experience sits at 12, crystals at 12 + 182 + 8 = 202, and the bar gets the
// height for two.
void HeaderManager::ShowInfo(bool showExp, bool showGold, bool showCrystal) {
    UI::Node* groups[] = {expGroupTr_, goldGroupTr_, crystalGroupTr_};
    const bool shown[] = {showExp, showGold, showCrystal};
    int n = 0;
    float x = 12;
    for (int i = 0; i < 3; ++i) {
        groups[i]->SetVisible(shown[i]);
        if (!shown[i]) continue;
        ++n;
        groups[i]->SetPosition({x, 0});
        x += kCounterWidth + 8;
    }
    // Indexed by the number of shown counters; with none the bar has no height.
    const float heights[] = {0, kBarHeightOne, kBarHeightTwo, kBarHeightThree};
    bgImageTr_->SetSize({0, heights[n]});
    const bool all = n == 3;
    // Kept for SetAsTutorialEnd, which may run while a screen shows fewer counters.
    allCountersShown_ = all;
    // Asked anew on every call, so a tutorial that starts in between changes the buttons only at
    // the next ShowInfo.
    const bool tutorial = IsTutorialRunning();
    // Offered on the battle screen (all counters shown), away from the tutorial's fights.
    shareButton_->SetVisible(all && !tutorial);
    useItemButton_->SetVisible(all && !tutorial);
    bgmButton_->SetVisible(all && !tutorial);
    settingsButton_->SetVisible(all && !tutorial);
    tutorialSkipButton_->SetVisible(all && tutorial);
}

void HeaderManager::ShowOrHideExpUpGroup(bool isShow) { expUpGroupTr_->SetVisible(isShow); }

void HeaderManager::SetExpUpRestTimeText(const std::string& restTime) { expUpRestTimeText_->SetText(restTime); }

// Switches from the skip button to the normal ones without asking whether a tutorial runs, so it
// works even while the query still answers yes.
void HeaderManager::SetAsTutorialEnd() {
    // A screen showing fewer counters keeps these buttons away until it restores all three.
    useItemButton_->SetVisible(allCountersShown_);
    bgmButton_->SetVisible(allCountersShown_);
    settingsButton_->SetVisible(allCountersShown_);
    shareButton_->SetVisible(allCountersShown_);
    tutorialSkipButton_->SetVisible(false);
}

Render::TextureId HeaderManager::RenderScreenShot() {
    auto& renderer = Runtime::Current().Platform().Renderer();
    // The picture has the layout's shape: taller on a taller screen.
    const Vec2 layout = UI::Node::RootSize();
    // Rounded to whole pixels, which the render target needs and which also serve as the key of
    // the map.
    const std::pair<int, int> size{static_cast<int>(std::lround(layout.x)), static_cast<int>(std::lround(layout.y))};
    // A size not seen before gets a zero entry, which the next line takes as not made yet. A known
    // size reuses its texture, so a new picture replaces the one returned earlier.
    Render::TextureId& renderTexture = renderTextures_[size];
    if (renderTexture == 0) renderTexture = renderer.CreateRenderTarget(size.first, size.second);
    ssEnemyLvText_->SetText(fmt::format("敵レベル {}", CommonLibrary::GameManager::Instance().PlayerInfo().EnemyLv()));
    // The battle, its interface and the header in one picture; the pop-ups above are not part of it.
    ssGroupTr_->SetVisible(true);
    // The frame is put together while the strip is visible, so the strip can be hidden again
    // before the drawing itself.
    const Render::Frame frame = UI::Stage::Instance().BuildPicture(CanvasOrder::kHeader);
    ssGroupTr_->SetVisible(false);
    // A failed draw is only logged; the texture id is returned all the same.
    if (auto drawn = renderer.DrawToTarget(renderTexture, frame); !drawn) {
        Log::Get("ui").warn("the screenshot was not drawn: {}", drawn.error());
    }
    return renderTexture;
}

void HeaderManager::AddAchievementAchievedUI(const std::vector<const Master::AchievementMaster::Param*>& list) {
    for (const auto* achievement : list) {
        // Null entries are skipped, and the rest of the batch still gets its toasts.
        if (achievement == nullptr) continue;
        // The name carries the threshold as "{0}".
        std::string text;
        try {
            // The name is known only at run time, so a bad one throws here: a name with "{0}" and
            // a value of 50 shows 50, while "{1}" fails because there is a single argument.
            text = fmt::format(fmt::runtime(achievement->Name()), achievement->ConditionValue());
        } catch (const fmt::format_error&) {
            Log::Get("ui").warn("achievement {}: name is not a valid format: {}", achievement->Id(),
                                achievement->Name());
            // The unformatted name is shown so that the player still gets the toast.
            text = achievement->Name();
        }
        EnqueueToast(std::move(text));
    }
}

// May be called before Initialize; the text then waits, since nothing empties the queue until the
// frame job runs.
void HeaderManager::EnqueueToast(std::string text) { toastWaitingList_.push_back(std::move(text)); }

// The queue must not be empty, as front() has no meaning then; the frame job checks this before
// calling.
void HeaderManager::ShowNextToast() {
    const std::string text = std::move(toastWaitingList_.front());
    toastWaitingList_.pop_front();
    // A toast shows for longer than the second between two: one still showing keeps its place and the
    // next takes the first free place below it, far enough that it slides in clear of the one above.
    constexpr float kToastHeight = 72, kToastSlide = 16, kToastStep = kToastHeight + kToastSlide + 8;
    std::vector<bool> taken;
    for (const auto& child : uiHolderTr_->Children()) {
        // A destroyed toast can still be among the children, but its place already counts as free.
        if (child->Name() != "Toast" || child->IsDestroyed()) continue;
        // A step is 72 + 16 + 8 = 96, so a toast at y 192 holds place 2; rounding absorbs small
        // float errors.
        const auto slot = static_cast<size_t>(std::lround(child->Position().y / kToastStep));
        if (slot >= taken.size()) taken.resize(slot + 1, false);
        taken[slot] = true;
    }
    // If every place is taken, find returns the end, which is the next place below. Toasts shown
    // at 0, 1 and 2 s take places 0, 1 and 2; the first is gone after 2.4 s, so one at 3 s takes
    // place 0 again.
    const auto free = static_cast<size_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
    auto& toast = uiHolderTr_->Add<UI::Image>("Toast", Color::Rgb(0x1c2240, 0.95f));
    toast.Place({0.5f, 0}, {0, kToastStep * static_cast<float>(free)}, {620, kToastHeight});
    toast.SetCornerRadius(36);
    auto& rim = toast.Add<UI::Image>("Accent", UiTheme::kGold);
    rim.Place({0, 0.5f}, {14, 0}, {44, 44});
    rim.SetCornerRadius(22);
    UiTheme::Label(rim, "Mark", "★", 24, Color::Rgb(0x3a2a10), UI::HAlign::Center, true).Stretch();
    auto& label = UiTheme::Label(toast, "Text", text, 26, UiTheme::kPaper, UI::HAlign::Left, true);
    label.Stretch(72, 0, 20, 0);
    using P = UI::AnimationTrack::Property;
    // Slides in, stays, and removes itself when its appearance animation ends.
    toast.Animations().AddState("Show", {2.4, {{P::OffsetY, -kToastSlide, 0, Tweening::EaseType::EaseOut}}, false});
    UI::Node* self = &toast;
    // The callback belongs to the toast's own animation, so the node still exists when it runs.
    // Without it finished toasts would stay and keep their places.
    toast.Animations().Play("Show", [self] { self->Destroy(); });
}

}  // namespace Velmora
