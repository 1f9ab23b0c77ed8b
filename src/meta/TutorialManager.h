#pragma once
// The tutorial: an overlay over every screen that plays the tutorial script row by row. It types out
// the guide's messages (the player taps through them), moves between screens, brings one button above
// itself and waits for its click, and waits for named game events (the first battle, enemy levels, a
// level-up, a skill, a claimed achievement). It lives from the tutorial start screen to the script's
// end or a skip; while it lives, other features ask IsValid and IsShowing to hold themselves back.
#include <memory>
#include <string>
#include <vector>

#include "master/TutorialMaster.h"
#include "platform/FrameRuntime.h"
#include "platform/Owner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class TutorialManager : public Owner {
public:
    static constexpr double kTypingInterval = 0.02;
    static constexpr float kGrayAlpha = 0.31f;

    // The running tutorial, or nullptr.
    static TutorialManager* Instance();
    static bool IsValid() { return Instance() != nullptr; }
    static bool IsShowing() { return Instance() != nullptr && Instance()->isShowing_; }
    // Creates the overlay over every screen, initialises it and plays the script from its first row.
    static void CreateInstance();
    // The same with another script (a test's, or a tool's).
    static void CreateInstance(std::vector<Master::TutorialMaster::Param> scriptList);
    // Sends a game event to the running tutorial; nothing when none runs.
    static void SendEvent(const std::string& eventName);

    explicit TutorialManager(std::vector<Master::TutorialMaster::Param> scriptList);
    ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    void Initialize();
    void PlayCurrentScript();
    void PlayNextScript();
    void ApplyEvent(const std::string& eventName);
    void Show();
    void Hide(bool dontStartBattle);
    // Ends the tutorial at once (the skip): as after the script's end, with every battle button working.
    void ForceFinish();

    int CurrentIndex() const { return currentIndex_; }
    const std::string& WaitingEventName() const { return waitingEventName_; }
    bool IsWaitingForUserOperation() const { return isWaitingForUserOperation_; }
    bool IsAnimationPlaying() const { return isAnimationPlaying_; }
    // The button the script waits for, or nullptr.
    UI::Button* WaitingButton() const { return waitingButton_; }
    UI::Node& Root() { return *root_; }

private:
    void OnTapAreaClicked();
    void StartTyping(const std::string& text);
    void TypeFrame();
    void WaitForClick(const std::string& buttonName, bool next);
    void StopWaitingForClick();
    void PlacePointer();
    // Takes the guide back to the button that opened a screen when the player closes that screen
    // before doing what the tutorial waits for there.
    void ReturnWhenThePlaceIsLeft();
    void SetTapAreaColor(const std::string& colorName);
    void Finish();
    // The skip through the header: a confirmation, then the fade that ends the tutorial behind it.
    void OnSkipButtonClicked();
    void KeepAboveSkipConfirmation();

    std::vector<Master::TutorialMaster::Param> scriptList_;
    int currentIndex_ = 0;
    bool isAnimationPlaying_ = false;
    bool isMessageSkipped_ = false;
    bool isWaitingForUserOperation_ = false;
    bool isShowing_ = true;
    std::string waitingEventName_;

    // Typing: the message as code points and how many UTF-16 units of it are shown.
    std::vector<std::string> messageChars_;
    std::vector<int> messageUnits_;
    size_t shownChars_ = 0;
    int messageLength_ = 0;
    std::string shownText_;
    ThrottleFirst typingPace_{kTypingInterval};

    std::string openedPlace_;  // the screen the last waited-for button opened, while its events are awaited
    bool placeSeenOpen_ = false;
    int returnIndex_ = 0;  // the message that asked for that button
    UI::Button* waitingButton_ = nullptr;
    std::weak_ptr<const void> waitingButtonAlive_;
    std::unique_ptr<Owner> clickWatch_;
    std::weak_ptr<const void> skipConfirmation_;
    bool skipping_ = false;
    bool loweredForSkip_ = false;

    std::unique_ptr<UI::Node> root_;
    UI::Node* body_;
    UI::Button* tapAreaImage_;
    UI::Text* messageText_;
    UI::Node* nextMark_;
    UI::Node* arrowGroupTr_;
};

}  // namespace Velmora
