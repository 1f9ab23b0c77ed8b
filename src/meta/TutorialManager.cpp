#include "meta/TutorialManager.h"

#include "battle/BattleUIManager.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/TutorialGuideArt.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

using P = UI::AnimationTrack::Property;

// The one running tutorial of this run, and the overlay of a finished one until the frame after: the
// script may end inside a click handler of the overlay itself.
struct TutorialSlot : Owner {
    std::unique_ptr<TutorialManager> instance;
    std::unique_ptr<TutorialManager> retired;
};

TutorialSlot& Slot() { return Runtime::Current().Singleton<TutorialSlot>(); }

// UTF-8 text split into code points, with the UTF-16 units of each.
void SplitCharacters(const std::string& text, std::vector<std::string>& chars, std::vector<int>& units) {
    chars.clear();
    units.clear();
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xf0) {
            length = 4;
        } else if (lead >= 0xe0) {
            length = 3;
        } else if (lead >= 0xc0) {
            length = 2;
        }
        length = std::min(length, text.size() - i);
        chars.push_back(text.substr(i, length));
        units.push_back(length == 4 ? 2 : 1);  // beyond the basic plane: a surrogate pair
        i += length;
    }
}

// The button named so on the screens, the topmost first (the header and pop-ups over the screens).
UI::Button* FindButton(const std::string& name, const UI::Node& overlay) {
    const auto canvases = UI::Stage::Instance().Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (*it == &overlay) continue;
        if ((*it)->Name() == name) {
            if (auto* button = dynamic_cast<UI::Button*>(*it)) return button;
        }
        if (auto* button = (*it)->FindAs<UI::Button>(name)) return button;
    }
    return nullptr;
}

// A node of that name somewhere on the screens (not the overlay), shown; nullptr when none is.
UI::Node* FindShown(const std::string& name, const UI::Node& overlay) {
    for (UI::Node* canvas : UI::Stage::Instance().Canvases()) {
        if (canvas == &overlay) continue;
        UI::Node* found = canvas->Name() == name ? canvas : canvas->Find(name);
        if (found != nullptr && found->VisibleInHierarchy()) return found;
    }
    return nullptr;
}

// The screen a waited-for button opens, where the events that follow it happen: closing that screen
// before they did takes the guide back to the button.
std::string PlaceOpenedBy(const std::string& buttonName) {
    if (buttonName == "CharaListButton") return "CharaList";
    if (buttonName == "AchievementButton") return "AchievementPopupController";
    return {};
}

// What the player presses for an awaited event on the screen it happens on, for the pointer.
UI::Node* EventTarget(const std::string& eventName, const UI::Node& overlay) {
    if (eventName == "LvUpDone") {
        UI::Node* list = FindShown("CharaScrollList", overlay);
        if (list == nullptr) return nullptr;
        UI::Node* first = list->Find("LvUpButton");
        return first != nullptr && first->VisibleInHierarchy() ? first : nullptr;
    }
    if (eventName == "AchievementObtained") {
        UI::Node* rows = FindShown("AchievementList", overlay);
        if (rows == nullptr || rows->Find("Content") == nullptr) return nullptr;
        for (const auto& row : rows->Find("Content")->Children()) {
            const UI::Node* stamp = row->Find("AchievedStamp");
            if (stamp != nullptr && stamp->Visible() && !row->IsDestroyed()) return row.get();
        }
    }
    return nullptr;
}

BattleUIManager* BattleUI() {
    return Scene::SceneManager::Instance().FindAs<BattleUIManager>(CommonLibrary::Define::SCENE_NAME_BATTLEUI);
}

}  // namespace

TutorialManager* TutorialManager::Instance() {
    // The slot is reached only if a runtime and the singleton already exist, so this can be asked
    // during shutdown or before any tutorial has started.
    if (!Runtime::HasCurrent() || !Runtime::Current().HasSingleton<TutorialSlot>()) return nullptr;
    return Slot().instance.get();
}

void TutorialManager::CreateInstance() {
    const auto& rows = Master::MasterDataManager::TutorialScript().param;
    CreateInstance(std::vector<Master::TutorialMaster::Param>(rows.begin(), rows.end()));
}

void TutorialManager::CreateInstance(std::vector<Master::TutorialMaster::Param> scriptList) {
    auto& slot = Slot();
    if (slot.instance != nullptr) {
        Log::Get("meta").warn("a tutorial is already running; not starting another");
        return;
    }
    // The instance goes into the slot before Initialize, because the first rows already play there
    // and other code may ask Instance() meanwhile. An empty script even finishes inside
    // Initialize, and Finish retires only the instance it finds in the slot.
    slot.instance = std::make_unique<TutorialManager>(std::move(scriptList));
    slot.instance->Initialize();
}

void TutorialManager::SendEvent(const std::string& eventName) {
    if (TutorialManager* tutorial = Instance()) tutorial->ApplyEvent(eventName);
}

TutorialManager::TutorialManager(std::vector<Master::TutorialMaster::Param> scriptList)
    : scriptList_(std::move(scriptList)), root_(std::make_unique<UI::Node>("TutorialManager")) {
    root_->Stretch();
    body_ = &root_->Add<UI::Node>("Body");
    body_->Stretch();
    body_->Animations().AddState("Show", UiTheme::FadeShow(0.2));
    body_->Animations().AddState("Hide", UiTheme::FadeHide(0.2));

    // The whole screen answers taps while the guide speaks; the script's colour makes it dim or clear.
    tapAreaImage_ = &body_->Add<UI::Button>("TapArea", Color{0, 0, 0, 0});
    tapAreaImage_->Stretch();
    tapAreaImage_->SetOnClick([this] { OnTapAreaClicked(); });

    auto& guide = body_->Add<UI::Node>("Guide");
    guide.SetAnchors({0, 1}, {1, 1});
    guide.SetPivot({0.5f, 1});
    // Mid-screen: clear of the header, the character panels and the footer whose buttons she points at.
    guide.SetPosition({0, -470});
    guide.SetSize({0, 330});
    // She peeks over the message window, her foot behind it.
    TutorialGuideArt::Portrait(guide, "Portrait").Place({0, 0}, {18, -30}, {170, 190});

    auto& window = guide.Add<UI::Image>("MessageWindow");
    window.SetAnchors({0, 0}, {1, 0});
    window.SetPivot({0.5f, 0});
    window.SetPosition({0, 120});
    window.SetSize({-36, 200});
    window.SetGradient(Color::Rgb(0xfffaf0, 0.97f), Color::Rgb(0xf3e8d2, 0.97f));
    window.SetCornerRadius(22);
    auto& rim = window.Add<UI::Image>("Rim", Color::Rgb(0xd4892e));
    rim.SetAnchors({0, 0}, {1, 0});
    rim.SetSize({-44, 4});
    rim.SetPosition({0, 8});
    auto& nameplate = guide.Add<UI::Image>("Nameplate");
    nameplate.Place({0, 0}, {196, 84}, {150, 48});
    nameplate.SetGradient(UiTheme::kGold, UiTheme::kGoldDeep);
    nameplate.SetCornerRadius(20);
    UiTheme::Label(nameplate, "NameText", "ほのり", 26, UiTheme::kInk, UI::HAlign::Center, true).Stretch();

    messageText_ = &UiTheme::Label(window, "MessageText", "", 27, UiTheme::kInk, UI::HAlign::Left);
    messageText_->Stretch(28, 26, 28, 34);
    {
        UI::TextStyle style = messageText_->Style();
        style.vAlign = UI::VAlign::Top;
        style.lineSpacing = 1.25f;
        messageText_->SetStyle(style);
    }
    // A looping state shows its node at each start: the loops run on children of the nodes switched on and off.
    nextMark_ = &window.Add<UI::Node>("NextMark");
    nextMark_->Place({1, 1}, {-34, -22}, {30, 26});
    nextMark_->SetVisible(false);
    auto& mark = UiTheme::Label(*nextMark_, "Mark", "▼", 22, UiTheme::kGoldInk);
    mark.Stretch();
    mark.Animations().AddState("Blink", {0.8, {{P::Alpha, 1, 0.2f}, {P::OffsetY, 0, 4}}, false, true});
    mark.Animations().Play("Blink");

    // The pointer over the button the script waits for.
    // On the overlay's root: it stays in sight while the guide steps aside for an awaited event.
    arrowGroupTr_ = &root_->Add<UI::Node>("ArrowGroup");
    arrowGroupTr_->Place({0, 0}, {0, 0}, {80, 90});
    arrowGroupTr_->SetPivot({0.5f, 1});
    auto& arrow = TutorialGuideArt::Pointer(*arrowGroupTr_, "Arrow");
    arrow.Stretch();
    arrow.Animations().AddState("Bounce", {0.6, {{P::OffsetY, -14, 0, Tweening::EaseType::EaseOut}}, false, true});
    arrow.Animations().Play("Bounce");
    arrowGroupTr_->SetVisible(false);

    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kTutorial);
}

TutorialManager::~TutorialManager() {
    // During shutdown the runtime or its singletons may already be gone, so each is checked before
    // use. Otherwise the canvas leaves the stage, and the buttons raised above it go back to their
    // own places.
    if (!Runtime::HasCurrent()) return;
    if (Runtime::Current().HasSingleton<UI::Stage>()) {
        auto& stage = UI::Stage::Instance();
        stage.RemoveCanvas(*root_);
        if (waitingButton_ != nullptr && !waitingButtonAlive_.expired()) stage.Lower(*waitingButton_);
        if (Runtime::Current().HasSingleton<HeaderManager>())
            stage.Lower(HeaderManager::Instance().TutorialSkipButton());
    }
}

void TutorialManager::Initialize() {
    currentIndex_ = 0;
    auto& header = HeaderManager::Instance();
    header.SetButtonAction(header.TutorialSkipButton(), [this] { OnSkipButtonClicked(); });
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrame(*this, [this] {
        TypeFrame();
        ReturnWhenThePlaceIsLeft();
        PlacePointer();
        KeepAboveSkipConfirmation();
    });
    Show();
    PlayCurrentScript();
}

// Rows that need no wait advance the index and loop on, so one call can run several: with "hide",
// "tapAreaColor" and "message" at 0 to 2, it carries out the first two and returns with the third
// being typed. Rows that wait return with the index still on them, and PlayNextScript steps past.
// Running off the end finishes the tutorial.
void TutorialManager::PlayCurrentScript() {
    while (true) {
        if (currentIndex_ >= static_cast<int>(scriptList_.size())) {
            Finish();
            return;
        }
        // Each step reaches the save (at most once per two seconds, as every save).
        CommonLibrary::GameManager::Instance().SaveData();
        const auto& row = scriptList_[static_cast<size_t>(currentIndex_)];
        const std::string& command = row.Command();
        if (command == "message") {
            StartTyping(row.Parameter1());
            return;
        }
        if (command == "moveScene") {
            TransitionManager::Instance().FadeOut(row.Parameter1());
            // Only "Next" carries on to the following row at once; otherwise the script rests on
            // this one.
            if (row.Parameter2() != "Next") return;
            ++currentIndex_;
            continue;
        }
        if (command == "waitForClick") {
            WaitForClick(row.Parameter1(), row.Parameter2() == "Next");
            return;
        }
        if (command == "event") {
            // The flag makes the tap area ignore taps, so only ApplyEvent with this name moves the
            // script on.
            isWaitingForUserOperation_ = true;
            waitingEventName_ = row.Parameter1();
            return;
        }
        if (command == "hide") {
            Hide(row.Parameter1() == "DontStartBattle");
            ++currentIndex_;
            continue;
        }
        if (command == "tapAreaColor") {
            SetTapAreaColor(row.Parameter1());
            ++currentIndex_;
            continue;
        }
        // A word the tutorial does not know: the row waits for a tap, which moves past it.
        Log::Get("meta").warn("tutorial row {}: unknown command '{}'", currentIndex_, command);
        return;
    }
}

void TutorialManager::PlayNextScript() {
    ++currentIndex_;
    PlayCurrentScript();
}

void TutorialManager::OnTapAreaClicked() {
    // A tap has three outcomes: ignored while a click or event is awaited, a request to complete
    // the text while it is still being typed, and otherwise a step to the next row. A typed
    // message thus takes two taps to leave early.
    if (isWaitingForUserOperation_) return;
    if (isAnimationPlaying_) {
        isMessageSkipped_ = true;
        return;
    }
    PlayNextScript();
}

void TutorialManager::StartTyping(const std::string& text) {
    messageText_->SetText("");
    shownText_.clear();
    SplitCharacters(text, messageChars_, messageUnits_);
    messageLength_ = 0;
    // The sum is in UTF-16 units, and here it only decides whether there is anything to type. An
    // empty message counts as finished at once, so the mark shows and a tap goes on.
    for (int u : messageUnits_) messageLength_ += u;
    shownChars_ = 0;
    isMessageSkipped_ = false;
    isAnimationPlaying_ = messageLength_ > 0;
    nextMark_->SetVisible(!isAnimationPlaying_);
}

void TutorialManager::TypeFrame() {
    if (shownChars_ >= messageChars_.size()) return;
    // At most one character is added per frame, and the pace gate of kTypingInterval, 0.02, can
    // hold it back further.
    if (!typingPace_.Pass(Runtime::Current().Frames().RealTime())) return;
    // A tap only sets the flag; the rest of the text is appended here, in one go, on the next
    // pass. Clearing both flags lets the following tap advance the script.
    if (isMessageSkipped_) {
        for (; shownChars_ < messageChars_.size(); ++shownChars_) shownText_ += messageChars_[shownChars_];
        messageText_->SetText(shownText_);
        isAnimationPlaying_ = false;
        isMessageSkipped_ = false;
    } else {
        shownText_ += messageChars_[shownChars_++];
        messageText_->SetText(shownText_);
        if (shownChars_ >= messageChars_.size()) isAnimationPlaying_ = false;
    }
    if (!isAnimationPlaying_) nextMark_->SetVisible(true);
}

void TutorialManager::WaitForClick(const std::string& buttonName, bool next) {
    UI::Button* button = FindButton(buttonName, *root_);
    if (button == nullptr) {
        // Without its button the step could never end: it waits for a tap instead.
        Log::Get("meta").error("tutorial row {}: no button '{}' on the screen; a tap goes on", currentIndex_,
                               buttonName);
        return;
    }
    isWaitingForUserOperation_ = true;
    nextMark_->SetVisible(false);
    waitingButton_ = button;
    waitingButtonAlive_ = button->Token();
    UI::Stage::Instance().Lift(*button, CanvasOrder::kTutorial + 1);
    clickWatch_ = std::make_unique<Owner>();
    button->AddClickListener(clickWatch_->Token(), [this, next, buttonName] {
        isWaitingForUserOperation_ = false;
        // Where the guide asked for this button, should the player leave what it opens too early.
        openedPlace_ = PlaceOpenedBy(buttonName);
        placeSeenOpen_ = false;
        returnIndex_ = currentIndex_;
        while (returnIndex_ > 0 && scriptList_[static_cast<size_t>(returnIndex_)].Command() != "message") --returnIndex_;
        StopWaitingForClick();
        if (next) PlayNextScript();
    });
    arrowGroupTr_->SetVisible(true);
    PlacePointer();
}

void TutorialManager::StopWaitingForClick() {
    if (waitingButton_ != nullptr && !waitingButtonAlive_.expired()) UI::Stage::Instance().Lower(*waitingButton_);
    waitingButton_ = nullptr;
    waitingButtonAlive_.reset();
    // The Owner was made for this one wait and its token was given to the click listener, so
    // dropping it ends that listener.
    clickWatch_.reset();
    arrowGroupTr_->SetVisible(false);
}

void TutorialManager::PlacePointer() {
    if (waitingButton_ != nullptr && waitingButtonAlive_.expired()) waitingButton_ = nullptr;
    // The button the script waits for, or else what the awaited event wants pressed.
    UI::Node* target = waitingButton_;
    if (target == nullptr && isWaitingForUserOperation_ && !waitingEventName_.empty()) {
        target = EventTarget(waitingEventName_, *root_);
    }
    arrowGroupTr_->SetVisible(target != nullptr);
    if (target == nullptr) return;
    // Above the target, or below it when it sits at the top of the screen (the header).
    const Rect r = target->WorldRect();
    const bool below = r.y < 200;
    TutorialGuideArt::PointDown(*arrowGroupTr_, !below);
    arrowGroupTr_->SetPosition({r.x + r.w / 2, below ? r.y + r.h + 94 : r.y - 4});
}

void TutorialManager::ReturnWhenThePlaceIsLeft() {
    if (openedPlace_.empty()) return;
    if (!isWaitingForUserOperation_ || waitingEventName_.empty()) {
        // Past the events of that place (the next button is its close button): nothing to watch.
        if (waitingButton_ != nullptr) openedPlace_.clear();
        return;
    }
    const bool open = FindShown(openedPlace_, *root_) != nullptr;
    if (open) {
        placeSeenOpen_ = true;
        return;
    }
    if (!placeSeenOpen_) return;  // still opening
    Log::Get("meta").info("tutorial: {} closed before '{}'; back to row {}", openedPlace_, waitingEventName_, returnIndex_);
    openedPlace_.clear();
    waitingEventName_.clear();
    isWaitingForUserOperation_ = false;
    currentIndex_ = returnIndex_;
    Show();
    PlayCurrentScript();
}

void TutorialManager::SetTapAreaColor(const std::string& colorName) {
    if (colorName == "Gray") {
        tapAreaImage_->SetColor({0, 0, 0, kGrayAlpha});
    } else if (colorName == "Clear") {
        // Any other name leaves the colour as it was.
        tapAreaImage_->SetColor({0, 0, 0, 0});
    }
}

void TutorialManager::ApplyEvent(const std::string& eventName) {
    if (waitingEventName_.empty() || eventName != waitingEventName_) return;
    waitingEventName_.clear();
    openedPlace_.clear();
    isWaitingForUserOperation_ = false;
    Show();
    PlayNextScript();
}

void TutorialManager::Show() {
    body_->Animations().Play("Show");
    isShowing_ = true;
}

void TutorialManager::Hide(bool dontStartBattle) {
    body_->Animations().Play("Hide");
    // With dontStartBattle the overlay fades out but IsShowing stays true, so features that ask it
    // keep holding back.
    if (!dontStartBattle) isShowing_ = false;
}

void TutorialManager::Finish() {
    auto& game = CommonLibrary::GameManager::Instance();
    // The end is recorded and saved at once, without the pacing of the ordinary saves, before
    // anything is taken down.
    game.PlayerInfo().SetIsTutorialEnd(true);
    game.SaveDataImmediately();
    if (BattleUIManager* ui = BattleUI()) {
        ui->EnableSkillButtons(true, true);
        ui->EnableFooterButtons(true, true, true, true, true);
    }
    StopWaitingForClick();
    CancelAll();
    auto& slot = Slot();
    // An instance that is no longer the one in the slot has already been retired, so a repeated
    // finish stops here.
    if (slot.instance.get() != this) return;
    slot.retired = std::move(slot.instance);
    // The header asks again now that no tutorial runs: the skip goes, the normal buttons come back.
    HeaderManager::Instance().SetAsTutorialEnd();
    // Destruction waits for the next frame because this may be running inside a click handler of
    // the overlay or a callback of the instance.
    Runtime::Current().Frames().NextFrame(slot, [] { Slot().retired.reset(); });
}

void TutorialManager::ForceFinish() { Finish(); }

void TutorialManager::OnSkipButtonClicked() {
    if (skipping_) return;
    auto& popup = PopupManager::Instance().OKCancelPopupController();
    popup.SetUp("チュートリアルスキップ", "チュートリアルをスキップしますか？", [this] {
        skipping_ = true;
        // The fade's callback does not capture this: the script may end by itself while the screen
        // darkens, so the tutorial is looked up again and may be gone.
        TransitionManager::Instance().FadeOut([] {
            HeaderManager::Instance().SetAsTutorialEnd();
            if (TutorialManager* tutorial = Instance()) tutorial->ForceFinish();
            TransitionManager::Instance().FadeIn();
        });
    });
    // The pop-up's token tells KeepAboveSkipConfirmation how long the question is open. The direct
    // call below applies the new order now instead of on the next frame.
    skipConfirmation_ = popup.Token();
    KeepAboveSkipConfirmation();
}

void TutorialManager::KeepAboveSkipConfirmation() {
    // The guide stays over every pop-up of the script, but the skip's own question comes over the guide.
    auto& stage = UI::Stage::Instance();
    UI::Button& skip = HeaderManager::Instance().TutorialSkipButton();
    // Once the skip is confirmed, skipping_ ends the asking state even if the pop-up's token is
    // still alive, and the overlay returns to its usual height.
    const bool asking = !skipConfirmation_.expired() && !skipping_;
    // The sort order is written only when the state changes, although this runs each frame. The
    // skip button below is checked every time, so it is raised again if something else has lowered
    // it.
    if (asking != loweredForSkip_) {
        stage.SetSortOrder(*root_, asking ? CanvasOrder::kPopup - 1 : CanvasOrder::kTutorial);
        loweredForSkip_ = asking;
    }
    if (asking) {
        stage.Lower(skip);
    } else if (!stage.IsLifted(skip)) {
        stage.Lift(skip, CanvasOrder::kTutorial + 1);
    }
}

}  // namespace Velmora
