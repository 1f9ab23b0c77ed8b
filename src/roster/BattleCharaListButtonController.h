#pragma once
// One battle character's button on the character list: picture, name, level with the level-up
// control, the sally toggle, the expedition marker and the two support slots. A character not owned
// shows a black picture and "？？？" and does not react.
#include <array>
#include <functional>
#include <memory>

#include "battle/BattleCharaData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "roster/CharaLvUpGroup.h"

namespace Velmora {

class CharaListAttendedSupportCharaController;

class BattleCharaListButtonController : public UI::Button {
public:
    static constexpr Vec2 kSize{690, 200};

    BattleCharaListButtonController(std::string name, int battleCharaId);
    ~BattleCharaListButtonController() override;

    void SetUp(const BattleCharaData& battleCharaData, std::function<void(int)> onCharaButtonClicked,
               std::function<void(int)> onSallyButtonClicked, std::function<void(int)> onLvUpButtonClicked);
    // Texts and states from a fresh view of the records.
    void UpdateInfo();
    void UpdateAttendedSupportChara();

    static bool IsLvUpValid(const BattleCharaData& battleCharaData);
    // One level up through the button: refuses with a message when it cannot, else shows the effect and
    // runs onLevelUp.
    void DoLevelUp(const std::function<void()>& onLevelUp);

    int CharaId() const { return charaId_; }
    LvUpButtonController& LvUpButton() { return lvGroup_->LvUpButton(); }
    UI::Button& SallyButton() { return *sallyButton_; }

private:
    void ShowLvUpEffect();

    int charaId_;
    bool owned_ = false;
    std::function<void(int)> onLvUpButtonClicked_;
    UI::Image* picture_ = nullptr;
    UI::Text* nameText_ = nullptr;
    CharaLvUpGroup* lvGroup_ = nullptr;
    UI::Button* sallyButton_ = nullptr;
    UI::Node* expeditionMark_ = nullptr;
    std::array<CharaListAttendedSupportCharaController*, 2> slots_{};
};

}  // namespace Velmora
