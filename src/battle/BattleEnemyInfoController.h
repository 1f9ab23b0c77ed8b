#pragma once
// The enemy information label: level, species and element, and a hit-point gauge that eases to each
// new rate in 0.5 s. It goes away with a "Hide" once the enemy has fallen.
#include <memory>

#include "battle/CurrentEnemyData.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class BattleEnemyInfoController {
public:
    static constexpr double kGaugeSeconds = 0.5;

    // Builds the label as a child of `parent`.
    BattleEnemyInfoController(UI::Node& parent, int enemyLv, const CurrentEnemyData& enemy);

    void UpdateGauge(float hpRate, bool isDead);
    // The label removes itself after its "Hide"; Root() only while it is there.
    bool IsAlive() const { return !alive_.expired(); }
    UI::Node& Root() { return *root_; }

private:
    UI::Image* root_;
    UI::Gauge* gauge_;
    std::weak_ptr<const void> alive_;
    float from_ = 1;
    float to_ = 1;
    double start_ = -1;
    bool hideAfter_ = false;
};

}  // namespace Velmora
