#pragma once
// What the platform did for the player on its own, told in a pop-up: where a screenshot (F12) went,
// or why none was written.
#include <string>

#include "platform/Backend.h"
#include "platform/Owner.h"

namespace Velmora {

class PlatformNotices {
public:
    static PlatformNotices& Instance();
    // Starts showing the platform's notices; once per run, from StartGame.
    static void Install();

    static std::string Title(const PlatformNotice& notice);
    static std::string Message(const PlatformNotice& notice);

private:
    Owner owner_;
};

}  // namespace Velmora
