#pragma once
// The place screen ("ExpeditionInfo"), on top of the expedition list: with nobody there, the owned
// characters to send; with somebody there, the countdown, the immediate return by video, and the
// result once the expedition is over.
#include <memory>
#include <vector>

#include "expedition/ExpeditableCharaButtonController.h"
#include "expedition/ExpeditionProcessor.h"
#include "platform/FrameRuntime.h"
#include "platform/ui/ScrollList.h"
#include "presentation/MenuManagerBase.h"

namespace Velmora {

class ExpeditionInfoManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "ExpeditionInfo";

    ExpeditionInfoManager();
    void Start() override;
    void Initialize();

    // Rebuilds the screen from the records.
    void UpdateInfo();
    void EnableButtons(bool isOnExpedition, bool isExpeditionFinished);
    void FinishExpedition();
    void ConfirmResult();

    int PlaceId() const { return placeId_; }

private:
    void CountDown();
    void OnCharaClicked(int charaId);
    void OnImmediateReturnClicked();
    void OnResultClicked();
    void Back();
    CommonLibrary::BattleCharaOwnData* CharaOnPlace() const;

    int placeId_ = 0;
    int expeditionTime_ = 0;
    UI::Text* placeNameText_;
    UI::Image* placeImage_;
    UI::Text* timeLabelText_;
    UI::Text* timeText_;
    UI::Node* expeditingHolder_;
    UI::Text* expeditingNameText_;
    UI::ScrollList* charaList_;
    UI::Button* immediateReturnButton_;
    UI::Button* resultButton_;
    std::vector<std::unique_ptr<ExpeditableCharaButtonController>> charaButtons_;
    ThrottleFirst countDownThrottle_{1.0};
    bool closing_ = false;
};

}  // namespace Velmora
