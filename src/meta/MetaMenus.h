#pragma once
// Hooks the achievement list onto the header's ★ button and the login-bonus pop-up onto the battle
// screen's login watch. Once per game, at start.
namespace Velmora::MetaMenus {

void Install();

}  // namespace Velmora::MetaMenus
