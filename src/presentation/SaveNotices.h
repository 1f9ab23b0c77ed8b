#pragma once
// What the player is told about the save file itself: that it could not be read (once, on the title
// screen, with where the old file is kept) and that progress cannot be saved (once each time saving
// starts failing; the game keeps trying at every save).
#include <string>

#include "platform/Owner.h"

namespace Velmora {

class SaveNotices {
public:
    static SaveNotices& Instance();
    // Starts watching the saves for failures; once per run, from StartGame.
    static void Install();
    // On the title screen: keeps an unreadable save aside now and says so in a pop-up. Once per run.
    void ShowUnreadableSaveOnTitle();

    static std::string UnreadableSaveMessage(const std::string& keptAt, bool keptAside);
    static std::string SaveFailedMessage(const std::string& why);

private:
    bool unreadableShown_ = false;
    Owner owner_;
};

}  // namespace Velmora
