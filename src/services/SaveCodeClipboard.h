#pragma once
// The settings pop-up's save codes through the clipboard: the game's whole save copied as a code, and
// a code from the clipboard checked in full, confirmed, and put in the save's place, the game then
// starting again from the title with it. The save replaced stays beside the new one.
#include <string>

namespace Velmora {

class SaveCodeClipboard {
public:
    // Saves, puts the save on the clipboard as a code and says so.
    static void Export();
    // Reads the clipboard; a code that does not read whole is an error pop-up that changes nothing,
    // one that does asks before it replaces the save.
    static void Import();

private:
    static void ReplaceAndRestart(std::string save);
};

}  // namespace Velmora
