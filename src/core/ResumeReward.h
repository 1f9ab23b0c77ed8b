#pragma once
// The arithmetic of the resume reward: how many minutes an absence is worth, and the experience and
// gold those minutes pay at the enemy being fought.
#include <cstdint>

#include "platform/DateTime.h"

namespace CommonLibrary {

class ResumeReward {
public:
    struct Amount {
        int exp = 0;
        int gold = 0;
        bool operator==(const Amount&) const = default;
    };

    // Whole minutes of reward for being away from `backGround` until `now`: nothing below
    // RESUME_REWARD_MIN_MINUTES (nor for a clock that went backwards), at most RESUME_REWARD_MAX_MINUTES.
    // A `backGround` of 0 means the game was never paused: 0.
    static int BonusMinutes(int64_t backGroundTicks, Velmora::DateTime now);

    // floor(RESUME_REWARD_EXP_GOLD_RATE × (enemy value × minutes)) for experience and gold.
    static Amount Compute(int enemyExp, int enemyGold, int minutes);
    static int Pay(int enemyValue, int minutes);
};

}  // namespace CommonLibrary
