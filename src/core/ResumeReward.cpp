#include "core/ResumeReward.h"

#include <climits>
#include <cmath>

#include "core/Define.h"

namespace CommonLibrary {

int ResumeReward::BonusMinutes(int64_t backGroundTicks, Velmora::DateTime now) {
    if (backGroundTicks == 0) return 0;
    const double minutes = (now - Velmora::DateTime(backGroundTicks)).TotalMinutes();
    if (minutes < Define::RESUME_REWARD_MIN_MINUTES) return 0;
    if (minutes > Define::RESUME_REWARD_MAX_MINUTES) return Define::RESUME_REWARD_MAX_MINUTES;
    return static_cast<int>(minutes);
}

int ResumeReward::Pay(int enemyValue, int minutes) {
    // The product is taken wide: a 32-bit one wraps to a negative reward for the richest enemies.
    // Below 2^31 it is the same number, and the rate stays a 32-bit float as everywhere else.
    const int64_t product = static_cast<int64_t>(enemyValue) * minutes;
    const float paid = std::floor(static_cast<float>(product) * Define::RESUME_REWARD_EXP_GOLD_RATE);
    if (paid <= 0) return 0;
    if (paid >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(paid);
}

ResumeReward::Amount ResumeReward::Compute(int enemyExp, int enemyGold, int minutes) {
    return {Pay(enemyExp, minutes), Pay(enemyGold, minutes)};
}

}  // namespace CommonLibrary
