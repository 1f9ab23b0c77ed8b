#pragma once
// Starting the game: the desktop client and the simulator call StartGame() once, after creating the
// Runtime; it registers the screens and opens the boot screen, which leads to the title and from there
// into the battle. Then run frames.
namespace Velmora {

void StartGame();

}  // namespace Velmora
