#pragma once
// What the game state announces on the message bus. The state never reaches up to the screens or the
// achievements: they listen, and react when it speaks.
namespace CommonLibrary {

// The records are loaded and the state's frame hooks run: the header wires itself up and the
// achievements start following the owned counts.
struct GameStateStartedMessage {};

}  // namespace CommonLibrary
