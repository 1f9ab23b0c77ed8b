/*
 * Derives the look of a dying model from one stored start time, so nothing has to be updated per
 * frame; a negative start means that it is alive.
 */
#include "battle/EnemyController.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Velmora {

EnemyController::EnemyController(int enemyId, int species, std::string resourceName, float scale, bool isBoss)
    : enemyId_(enemyId), species_(species), resourceName_(std::move(resourceName)), scale_(scale), isBoss_(isBoss) {}

void EnemyController::PlayDeath(std::function<void()> onFadeStart) {
    deathStart_ = Runtime::Current().Frames().GameTime();
    // Tied to this object, so destroying the model first drops the callback.
    Runtime::Current().Frames().Delay(*this, kDeathAnimationSeconds, std::move(onFadeStart));
}

float EnemyController::DeathTime() const {
    if (deathStart_ < 0) return 0;
    return static_cast<float>(Runtime::Current().Frames().GameTime() - deathStart_);
}

float EnemyController::Alpha() const {
    if (deathStart_ < 0) return 1;
    // 1.1 s after the start this is (1.1 - 0.8) / 0.6 = 0.5, so half the opacity is left; the
    // clamp covers the times before and after the fade.
    const double fade = (DeathTime() - kDeathAnimationSeconds) / kFadeSeconds;
    return static_cast<float>(1.0 - std::clamp(fade, 0.0, 1.0));
}

}  // namespace Velmora
