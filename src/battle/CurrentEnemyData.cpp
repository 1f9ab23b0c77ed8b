/*
 * Keeps one enemy's numbers masked: the constructors and GetDamaged write through Mask, and
 * readers go through the getters, where the same GetXor call turns the value back.
 */
#include "battle/CurrentEnemyData.h"

#include <algorithm>

namespace Velmora {

CurrentEnemyData::CurrentEnemyData(const Master::EnemyEncountMaster::Param& encount,
                                   const Master::EnemyLvMaster::Param& lv)
    : id_(Mask(encount.Id())),
      enemyId_(Mask(encount.EnemyId())),
      mhp_(Mask(encount.IsBoss() ? lv.BossHp() : lv.Hp())),
      hp_(mhp_),
      exp_(Mask(encount.IsBoss() ? lv.BossExp() : lv.Exp())),
      gold_(Mask(encount.IsBoss() ? lv.BossGold() : lv.Gold())) {}

CurrentEnemyData::CurrentEnemyData(const Master::EnemyEncountMaster::Param& encount,
                                   const Master::EnemyLvMaster::Param& lv, int currentHp)
    : CurrentEnemyData(encount, lv) {
    // The delegated constructor has already run, so Mhp() is readable. A current value of 0
    // becomes 1, and the inner max keeps the clamp range valid when the maximum is 0.
    hp_ = Mask(std::clamp(currentHp, 1, std::max(1, Mhp())));
}

CurrentEnemyData::CurrentEnemyData(int enemyId, int hp)
    : id_(Mask(0)), enemyId_(Mask(enemyId)), mhp_(Mask(hp)), hp_(Mask(hp)), exp_(Mask(0)), gold_(Mask(0)) {}

float CurrentEnemyData::HpRate() const {
    const int mhp = Mhp();
    return mhp > 0 ? static_cast<float>(Hp()) / static_cast<float>(mhp) : 0.0f;
}

void CurrentEnemyData::GetDamaged(int damage) {
    // Wide arithmetic: a critical hit above the damage cap must not wrap.
    const int64_t left = static_cast<int64_t>(Hp()) - damage;
    // 30 damage against 20 left gives -10, stored as 0, where IsAlive turns false.
    hp_ = Mask(left < 0 ? 0 : static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
}

}  // namespace Velmora
