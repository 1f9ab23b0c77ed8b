#pragma once
// The icons and texts of a reward (type, id): an item, a battle or support character, or a music
// track. The same coding serves achievement rewards and login-bonus gifts (their types 1–3 agree).
// Icons are drawn from the reward's own data, so every id has one.
#include <string>

#include "platform/Math.h"
#include "platform/ui/Image.h"

namespace Velmora::RewardIcon {

struct Description {
    std::string name;
    std::string text;
};

// The reward's name and description from its table; an unknown id gets a "？" name.
Description Describe(int rewardType, int rewardId);
// The size an icon is shown at: items at twice their natural 64, characters at 128 × 128, the music
// mark at its natural 96.
Vec2 DisplaySize(int rewardType);
// Adds the icon under `parent`, centred, at DisplaySize.
UI::Image& Add(UI::Node& parent, std::string name, int rewardType, int rewardId);
// Opens the pop-up that tells what the reward is: the item information (with the quantity given), the
// character information or the music information. Nothing for an id the tables do not have.
void ShowInfo(int rewardType, int rewardId, int quantity);

}  // namespace Velmora::RewardIcon
