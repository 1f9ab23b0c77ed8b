#pragma once
// Sharing a screenshot of the battle from the header's share button: the header draws the picture, the
// share pop-up shows it, and its share button saves it as "ScreenShot.jpg" in the data folder and hands
// it with the share message to the system's share sheet. What goes wrong is told in an OK pop-up.
#include <string>

#include "platform/RenderFrame.h"

namespace Velmora::ScreenShotShare {

inline constexpr const char* kFileName = "ScreenShot.jpg";

// The share message (the game's SHARE_MESSAGE): the enemy level fought and the game's home page.
std::string ShareMessage(int enemyLv, const std::string& homeUrl);
// Draws the screenshot and opens the share pop-up with it.
void Open();
// The share pop-up's share button: the render target's picture saved, then shared.
void Share(Render::TextureId renderTexture);

}  // namespace Velmora::ScreenShotShare
