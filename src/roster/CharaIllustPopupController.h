#pragma once
// A character's illustration: its portrait large on its own colours, its full name and the credits
// (voice and illustration for a battle character, illustration for a support character). A credit's
// line shows only when the table gives it.
#include <string>

#include "core/Enumerations.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class CharaIllustPopupController : public PopupControllerBase {
public:
    static constexpr const char* kCvFormat = "CV：{0}";
    static constexpr const char* kIllustFormat = "イラスト：{0}";

    explicit CharaIllustPopupController(std::string name);
    void SetUp(CommonLibrary::CharaType charaType, int charaId);

private:
    UI::Image* backdrop_;
    UI::Image* picture_;
    UI::Text* nameText_;
    UI::Text* cvText_;
    UI::Text* illustText_;
};

}  // namespace Velmora
