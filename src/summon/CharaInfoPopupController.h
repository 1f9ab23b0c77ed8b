#pragma once
// A character's information: "バトルキャラ" with its shot and spell card, or "サポートキャラ" with its
// two effects, under its portrait and name.
#include "core/Enumerations.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class CharaInfoPopupController : public PopupControllerBase {
public:
    explicit CharaInfoPopupController(std::string name);

    void SetUp(int charaId, CommonLibrary::CharaType charaType);

    UI::Text& NameText() { return *nameText_; }
    UI::Text& Line1Text() { return *line1Text_; }
    UI::Text& Line2Text() { return *line2Text_; }

private:
    UI::Image* portrait_;
    UI::Text* nameText_;
    UI::Text* line1Label_;
    UI::Text* line1Text_;
    UI::Text* line2Label_;
    UI::Text* line2Text_;
};

}  // namespace Velmora
