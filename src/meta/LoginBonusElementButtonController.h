#pragma once
// One day of the login calendar: "{0}日目", the gift's icon (tap it to see what it is) and its
// quantity.
#include <string>

#include "master/LoginBonusMaster.h"
#include "platform/ui/Image.h"

namespace Velmora {

class LoginBonusElementButtonController : public UI::Image {
public:
    static constexpr Vec2 kSize{148, 232};

    explicit LoginBonusElementButtonController(std::string name);

    // isToday changes nothing on the cell itself: the calendar marks today.
    void SetUp(const Master::LoginBonusMaster::Param& loginBonusMaster, int date, bool isToday);
};

}  // namespace Velmora
