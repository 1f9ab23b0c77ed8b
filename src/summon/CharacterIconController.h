#pragma once
// One character's icon: the portrait, fading in when set up, with a dark filter while it cannot be
// tapped. The default tap opens the character information pop-up; SetUpAsAction gives it another.
#include <functional>
#include <string>

#include "core/Enumerations.h"
#include "platform/Owner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmora {

class CharacterIconController : public UI::Button {
public:
    static constexpr float kSize = 128;

    explicit CharacterIconController(std::string name, float size = kSize);

    void SetUp(int charaId, CommonLibrary::CharaType charaType);
    void SetUpAsAction(int charaId, CommonLibrary::CharaType charaType,
                       std::function<void(int charaId, CommonLibrary::CharaType charaType)> onButtonClicked);
    void SetButtonInteractive(bool interactive);

    int CharaId() const { return charaId_; }
    CommonLibrary::CharaType CharaKind() const { return charaType_; }
    UI::Image& Portrait() { return *portrait_; }
    std::string Describe() const override { return "CharaIcon"; }

    // A character's short name, as the summoning texts use it.
    static std::string ShortName(int charaId, CommonLibrary::CharaType charaType);
    // The information pop-up of a character, as the default tap opens it.
    static void ShowCharaInfo(int charaId, CommonLibrary::CharaType charaType);

private:
    UI::Image* portrait_;
    UI::Image* filter_;
    int charaId_ = 0;
    CommonLibrary::CharaType charaType_ = CommonLibrary::CharaType::BattleChara;
};

}  // namespace Velmora
