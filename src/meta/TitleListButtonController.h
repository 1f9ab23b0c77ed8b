#pragma once
// One title-screen variant in the list: its name and "♪" with its music's name.
#include <functional>

#include "meta/BgmManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmora {

class TitleListButtonController : public UI::Button {
public:
    explicit TitleListButtonController(std::string name);
    void SetUp(const CommonLibrary::TitleData& titleData, std::function<void(int id)> onButtonClicked);

private:
    UI::Text* nameText_;
    UI::Text* bgmText_;
    UI::Text* currentMark_;
};

}  // namespace Velmora
