#pragma once
// The enemy being fought. Its numbers are held masked like the persisted counters.
#include "core/Define.h"
#include "master/EnemyEncountMaster.h"
#include "master/EnemyLvMaster.h"

namespace Velmora {

class CurrentEnemyData {
public:
    // A ladder enemy at full hit points.
    CurrentEnemyData(const Master::EnemyEncountMaster::Param& encount, const Master::EnemyLvMaster::Param& lv);
    // A ladder enemy with saved hit points, kept within 1..maximum.
    CurrentEnemyData(const Master::EnemyEncountMaster::Param& encount, const Master::EnemyLvMaster::Param& lv,
                     int currentHp);
    // A suppression enemy: no ladder position and no rewards.
    CurrentEnemyData(int enemyId, int hp);

    int Id() const { return CommonLibrary::Define::GetXor(id_); }
    int EnemyId() const { return CommonLibrary::Define::GetXor(enemyId_); }
    int Mhp() const { return CommonLibrary::Define::GetXor(mhp_); }
    int Hp() const { return CommonLibrary::Define::GetXor(hp_); }
    int Exp() const { return CommonLibrary::Define::GetXor(exp_); }
    int Gold() const { return CommonLibrary::Define::GetXor(gold_); }
    bool IsAlive() const { return Hp() > 0; }
    bool IsReady() const { return isReady_; }
    float HpRate() const;

    void SetReady() { isReady_ = true; }
    void GetDamaged(int damage);

private:
    static int Mask(int v) { return CommonLibrary::Define::GetXor(v); }

    int id_;
    int enemyId_;
    int mhp_;
    int hp_;
    int exp_;
    int gold_;
    bool isReady_ = false;
};

}  // namespace Velmora
