#pragma once
// One support character's button on the character list's support tab: picture, name, level and the
// level-up control. A character not owned shows a black picture and "？？？" and does not react.
#include <functional>
#include <string>

#include "battle/SupportCharaData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "roster/CharaLvUpGroup.h"

namespace Velmora {

class SupportCharaListButtonController : public UI::Button {
public:
    static constexpr Vec2 kSize{690, 170};

    SupportCharaListButtonController(std::string name, int supportCharaId);

    void SetUp(const SupportCharaData& supportCharaData, std::function<void(int)> onCharaButtonClicked,
               std::function<void(int)> onLvUpButtonClicked);
    void UpdateInfo();

    static bool IsLvUpValid(const SupportCharaData& data);
    void DoLevelUp(const std::function<void()>& onLevelUp);

    int CharaId() const { return charaId_; }
    LvUpButtonController& LvUpButton() { return lvGroup_->LvUpButton(); }

private:
    int charaId_;
    bool owned_ = false;
    std::function<void(int)> onLvUpButtonClicked_;
    UI::Image* picture_;
    UI::Text* nameText_;
    CharaLvUpGroup* lvGroup_;
};

}  // namespace Velmora
