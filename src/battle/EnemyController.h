#pragma once
// The current enemy's model on the field: species, ladder scale, and its death (animation, then a
// fade-out) as state a renderer draws. Destroying it stops its pending work.
#include <functional>
#include <memory>
#include <string>

#include "content/ContentRecords.h"
#include "platform/Owner.h"

namespace Velmora {

class EnemyController : public Owner {
public:
    static constexpr double kDeathAnimationSeconds = 0.8;
    static constexpr double kFadeSeconds = 0.6;

    EnemyController(int enemyId, int species, std::string resourceName, float scale, bool isBoss);

    int EnemyId() const { return enemyId_; }
    int Species() const { return species_; }
    const std::string& ResourceName() const { return resourceName_; }
    float Scale() const { return scale_; }
    bool IsBoss() const { return isBoss_; }
    // The enemy's loaded template (how its figure is built), once it has come.
    const EnemyTemplate* Loaded() const { return loaded_.get(); }
    void SetLoaded(std::shared_ptr<const EnemyTemplate> loaded) { loaded_ = std::move(loaded); }

    // The death animation, then onFadeStart as the model starts fading out.
    void PlayDeath(std::function<void()> onFadeStart);
    bool IsDying() const { return deathStart_ >= 0; }
    // 1 while alive, falling to 0 over the fade.
    float Alpha() const;
    // Seconds since the death began (0 while alive).
    float DeathTime() const;

private:
    int enemyId_;
    int species_;
    std::string resourceName_;
    float scale_;
    bool isBoss_;
    double deathStart_ = -1;
    std::shared_ptr<const EnemyTemplate> loaded_;
};

}  // namespace Velmora
