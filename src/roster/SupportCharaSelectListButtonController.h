#pragma once
// One entry of the support selection: the support character's picture, name, level and usable
// effects, and the icon of the battle character it attends, if any.
#include <functional>
#include <string>

#include "battle/SupportCharaData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class SupportCharaSelectListButtonController : public UI::Button {
public:
    static constexpr Vec2 kSize{600, 150};

    explicit SupportCharaSelectListButtonController(std::string name);

    void SetUp(int battleCharaId, const SupportCharaData& supportCharaData, std::function<void(int)> onButtonClicked);
    // Refreshes the attending battle character's icon.
    void UpdateInfo();
    int SupportCharaId() const { return supportCharaId_; }

private:
    int battleCharaId_ = 0;
    int supportCharaId_ = 0;
    UI::Image* attendingIcon_;
    UI::Text* attendingText_;
};

}  // namespace Velmora
