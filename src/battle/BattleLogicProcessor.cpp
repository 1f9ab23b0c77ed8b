/*
 * Works out one hit on the current enemy from start to finish. ProcessEnemyDamage scales the
 * attack value by the attack type, multiplies it by the attack-effect rate and the buff rate, caps
 * it, rolls for a critical hit, then damages the enemy and records the hit. Both rates are
 * reckoned in percent, with 100 as neutral, and returned as factors. The two characters and the
 * enemy come from BattleModel, and the species and element from the enemy's master row.
 */
#include "battle/BattleLogicProcessor.h"

#include <cmath>
#include <limits>

#include "battle/BattleModel.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::AttackEffectType;
using CommonLibrary::BattleAttackType;
using CommonLibrary::BattleDamageElementType;
using CommonLibrary::Define;
using CommonLibrary::EnemyElementType;
using CommonLibrary::EnemySpeciesType;
using CommonLibrary::SupportEffectType;

namespace {

// float → int without the undefined behaviour of an out-of-range conversion.
int TruncToIntSaturated(float x) {
    // The negated comparison also lets NaN in, which is why x != x is tested inside: NaN becomes
    // 0, anything too low the smallest int.
    if (!(x > static_cast<float>(std::numeric_limits<int>::min()))) return x != x ? 0 : std::numeric_limits<int>::min();
    // 2147483520 is the largest float below 2^31. The next float up no longer fits an int, so
    // everything from here on saturates.
    if (x >= 2147483520.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(x));
}

// A normal attack takes its effect from the attacker, the two skills from effectSource, which may
// be the other character. Both Master() pointers must be non-null; the callers check this first.
AttackEffectType EffectOf(const BattleCharaData& attacker, const BattleCharaData& effectSource, BattleAttackType type) {
    switch (type) {
        case BattleAttackType::Normal:
            return static_cast<AttackEffectType>(attacker.Master()->Attack1Effect());
        case BattleAttackType::Skill:
            return static_cast<AttackEffectType>(effectSource.Master()->Attack2Effect());
        case BattleAttackType::SpecialSkill:
            return static_cast<AttackEffectType>(effectSource.Master()->Attack3Effect());
    }
    return AttackEffectType::None;
}

}  // namespace

BattleLogicProcessor& BattleLogicProcessor::Instance() { return Runtime::Current().Singleton<BattleLogicProcessor>(); }

// Returns a default result, with the enemy untouched and nothing recorded, if the attacker or the
// enemy is missing.
BattleDamageData BattleLogicProcessor::ProcessEnemyDamage(int attackerNumber, BattleAttackType attackType) {
    BattleModel& model = BattleModel::Instance();
    BattleCharaData* attacker = model.GetCurrentBattleCharaData(attackerNumber);
    CurrentEnemyData* enemy = model.GetCurrentEnemyData();
    if (attacker == nullptr || !attacker->IsDataValid() || enemy == nullptr) return {};
    const BattleCharaData* effectSource = attacker;
    // Such a character borrows the partner's attack effect for its skills, while the attack value,
    // skill rates and advantage rates remain its own. Without a valid partner there is no hit, and
    // this holds for a normal attack too.
    if (attacker->IsCopyShotSpellcardChara()) {
        effectSource = model.GetTheOtherBattleCharaData(attackerNumber);
        if (effectSource == nullptr || !effectSource->IsDataValid()) return {};
    }

    int atk = attacker->Attack();
    float effect = 1.0f;
    if (attackType == BattleAttackType::SpecialSkill) {
        // Rounded down here and again after the rates, so the order of the steps affects the
        // result: attack 101 at a skill rate of 1.5 gives 151, not 151.5.
        atk = static_cast<int>(std::floor(attacker->SpecialSkillAttackRate() * static_cast<float>(atk)));
        effect = GetAttackEffectDamageSupplementRate(*attacker, *effectSource, attackType, enemy->EnemyId());
    } else if (attackType == BattleAttackType::Skill) {
        atk = static_cast<int>(std::floor(attacker->SkillAttackRate() * static_cast<float>(atk)));
        effect = GetAttackEffectDamageSupplementRate(*attacker, *effectSource, attackType, enemy->EnemyId());
    } else if (attackType == BattleAttackType::Normal) {
        effect = GetAttackEffectDamageSupplementRate(*attacker, *attacker, attackType, enemy->EnemyId());
    }
    // The two factors multiply: an effect of 1.5 with buffs of 1.2 gives 1.8, which turns an
    // attack of 151 into 271.
    const float rate =
        effect * GetSupportCharaBuffDamageSupplementRate(*attacker, *effectSource, attackType, enemy->EnemyId());

    // The limits are compared as floats, before the cast, because converting a float that does not
    // fit an int is undefined. Zero and negative results become 0.
    const float raw = std::floor(rate * static_cast<float>(atk));
    int damage = raw <= 0                                        ? 0
                 : raw >= static_cast<float>(Define::MAX_DAMAGE) ? Define::MAX_DAMAGE
                                                                 : static_cast<int>(raw);
    // Rolled for every hit that gets this far, even one of 0 damage, so each takes a draw from the
    // shared random source.
    const bool critical = JudgeCritical(*attacker);
    if (critical) {
        // The cap is not applied again: a critical hit may exceed it.
        damage = TruncToIntSaturated((Define::CRITICAL_DAMAGE_RATE + attacker->AdditionalCriticalDamageRate()) *
                                     static_cast<float>(damage));
    }
    // The damage is dealt here; the returned data only reports it and must not be applied again.
    enemy->GetDamaged(damage);
    if (attacker->Master() != nullptr) {
        CommonLibrary::StatisticsRecorder::Instance().Hit(damage, attacker->Master()->Name());
    }

    BattleDamageData result;
    result.Damage = damage;
    result.IsCritical = critical;
    // Judged by the combined rate, so buffs count as well as the effect: 0.5 from the effect and
    // 2.0 from buffs make 1.0, shown as Normal. The skill's attack rate and a critical hit play no
    // part.
    result.DamageElementType = rate < 1.0f   ? BattleDamageElementType::Disadvantage
                               : rate > 1.0f ? BattleDamageElementType::Advantage
                                             : BattleDamageElementType::Normal;
    return result;
}

// Picks the attacker's advantage and disadvantage percentages for this attack type, then lets the
// effect and the enemy's species, element and flying flag choose between them and the neutral 100.
// A missing master row gives 1.0, which leaves the damage unchanged.
float BattleLogicProcessor::GetAttackEffectDamageSupplementRate(const BattleCharaData& attacker,
                                                                const BattleCharaData& effectSource,
                                                                BattleAttackType attackType, int enemyId) const {
    const auto* enemy = Master::MasterDataManager::Instance().GetEnemyMasterById(enemyId);
    if (enemy == nullptr || attacker.Master() == nullptr || effectSource.Master() == nullptr) return 1.0f;
    const AttackEffectType effect = EffectOf(attacker, effectSource, attackType);

    float adv = 0;
    float dis = 0;
    // The rates belong to the attacker even when the effect comes from effectSource, so a borrowed
    // effect hits with the borrower's own percentages.
    const auto& m = *attacker.Master();
    switch (attackType) {
        case BattleAttackType::Normal:
            adv = attacker.Attack1EffectAdvRate();
            dis = m.Attack1EffectDisAdvRate();
            break;
        case BattleAttackType::Skill:
            adv = attacker.Attack2EffectAdvRate();
            dis = m.Attack2EffectDisAdvRate();
            break;
        case BattleAttackType::SpecialSkill:
            adv = attacker.Attack3EffectAdvRate();
            dis = m.Attack3EffectDisAdvRate();
            break;
    }
    // The extras are percentage points added to the rate, not factors: 150 with 20 extra becomes
    // 170, a factor of 1.7.
    adv += attacker.AdditionalAdvDamageRate();
    dis += attacker.AdditionalDisAdvDamageRate();
    constexpr float N = 100.0f;

    const auto species = static_cast<EnemySpeciesType>(enemy->Species());
    const auto element = static_cast<EnemyElementType>(enemy->Element());
    const bool flying = enemy->IsFlying();
    float a = N;
    // Where an enemy matches both sides, the test written first wins, and in these chains that is
    // the disadvantage. A plant of the Fire element therefore takes the disadvantage rate from
    // Fire, though plants are otherwise weak to it.
    switch (effect) {
        case AttackEffectType::Exorcism:
            a = species == EnemySpeciesType::Spirit ? adv : N;
            break;
        case AttackEffectType::Light:
            a = element == EnemyElementType::Light ? dis : element == EnemyElementType::Dark ? adv : N;
            break;
        case AttackEffectType::Slash:
            a = species == EnemySpeciesType::Spirit || species == EnemySpeciesType::Dragon  ? dis
                : species == EnemySpeciesType::Animal || species == EnemySpeciesType::Plant ? adv
                                                                                            : N;
            break;
        case AttackEffectType::Earth:
            // The plant test comes before the flying one, so a flying plant still gets the
            // disadvantage rate; Wind below keeps the same order.
            a = species == EnemySpeciesType::Plant ? dis : flying ? adv : N;
            break;
        case AttackEffectType::Water:
            a = element == EnemyElementType::Water ? dis : element == EnemyElementType::Fire ? adv : N;
            break;
        case AttackEffectType::Fire:
            a = element == EnemyElementType::Fire                                          ? dis
                : element == EnemyElementType::Water || species == EnemySpeciesType::Plant ? adv
                                                                                           : N;
            break;
        case AttackEffectType::Dark:
            a = element == EnemyElementType::Dark ? dis : element == EnemyElementType::Light ? adv : N;
            break;
        case AttackEffectType::Spirit:
            // No neutral outcome here: every species other than Spirit takes the advantage rate.
            a = species == EnemySpeciesType::Spirit ? dis : adv;
            break;
        case AttackEffectType::Boundary:
            // The reverse of the case above in that spirits are the exception, but they get the
            // neutral rate, and no enemy gets the disadvantage.
            a = species == EnemySpeciesType::Spirit ? N : adv;
            break;
        case AttackEffectType::Wind:
            a = species == EnemySpeciesType::Plant ? dis : species == EnemySpeciesType::Angel || flying ? adv : N;
            break;
        case AttackEffectType::MoonLight:
            a = species == EnemySpeciesType::Angel                                         ? dis
                : element == EnemyElementType::Dark || species == EnemySpeciesType::Spirit ? adv
                                                                                           : N;
            break;
        case AttackEffectType::Unknown:
            a = species == EnemySpeciesType::Spirit || species == EnemySpeciesType::Dragon ? N : adv;
            break;
        default:
            a = N;
            break;
    }
    if (isValidElement_ && !isValidElement_(effect)) a = 1.0f;
    return a / 100.0f;
}

// Sums the values of the attacker's buffs that apply to this hit. The partner's own buff list is
// not read; effectSource matters only for finding the effect of a skill.
float BattleLogicProcessor::GetSupportCharaBuffDamageSupplementRate(const BattleCharaData& attacker,
                                                                    const BattleCharaData& effectSource,
                                                                    BattleAttackType attackType, int enemyId) const {
    const auto* enemy = Master::MasterDataManager::Instance().GetEnemyMasterById(enemyId);
    if (enemy == nullptr || attacker.Master() == nullptr || effectSource.Master() == nullptr) return 1.0f;
    const auto species = static_cast<EnemySpeciesType>(enemy->Species());
    const auto element = static_cast<EnemyElementType>(enemy->Element());
    const AttackEffectType effect = EffectOf(attacker, effectSource, attackType);

    // Buffs add up in percentage points rather than multiplying: values of 20 and 30 that both
    // hold make 150, a factor of 1.5, not 1.56.
    int x = 100;
    for (const auto& buff : attacker.BuffList()) {
        bool holds = false;
        // The Killer types look at the enemy's element or species, the PowerUp types at the effect
        // of the attack. Any other type falls to the default and adds nothing here.
        switch (buff.EffectType()) {
            case SupportEffectType::LightKiller:
                holds = element == EnemyElementType::Light;
                break;
            case SupportEffectType::FireKiller:
                holds = element == EnemyElementType::Fire;
                break;
            case SupportEffectType::WaterKiller:
                holds = element == EnemyElementType::Water;
                break;
            case SupportEffectType::DarkKiller:
                holds = element == EnemyElementType::Dark;
                break;
            case SupportEffectType::DragonKiller:
                holds = species == EnemySpeciesType::Dragon;
                break;
            case SupportEffectType::AnimalKiller:
                holds = species == EnemySpeciesType::Animal;
                break;
            case SupportEffectType::PlantKiller:
                holds = species == EnemySpeciesType::Plant;
                break;
            case SupportEffectType::SpiritKiller:
                holds = species == EnemySpeciesType::Spirit;
                break;
            case SupportEffectType::AngelKiller:
                holds = species == EnemySpeciesType::Angel;
                break;
            case SupportEffectType::ShadowKiller:
                holds = species == EnemySpeciesType::Shadow;
                break;
            case SupportEffectType::DarkPowerUp:
                holds = effect == AttackEffectType::Dark;
                break;
            case SupportEffectType::FirePowerUp:
                holds = effect == AttackEffectType::Fire;
                break;
            case SupportEffectType::WaterPowerUp:
                holds = effect == AttackEffectType::Water;
                break;
            case SupportEffectType::EarthPowerUp:
                holds = effect == AttackEffectType::Earth;
                break;
            case SupportEffectType::WindPowerUp:
                holds = effect == AttackEffectType::Wind;
                break;
            case SupportEffectType::LightPowerUp:
                // One buff serves two effects, so MoonLight gains from it as well as Light.
                holds = effect == AttackEffectType::MoonLight || effect == AttackEffectType::Light;
                break;
            default:
                break;
        }
        if (holds) x += buff.EffectValue();
    }
    return static_cast<float>(x) / 100.0f;
}

// The threshold counts in thousandths: 250 makes about one hit in four critical. At 0 or below no
// hit is critical, since the draw starts at 0.
bool BattleLogicProcessor::JudgeCritical(const BattleCharaData& charaData) const {
    return Runtime::Current().Random().Range(0, 1000) < GetCriticalThreshold(charaData);
}

// The factor of 10 brings the luck percentage to thousandths. The result is not clamped; the
// comparison in JudgeCritical copes with values outside the range.
int BattleLogicProcessor::GetCriticalThreshold(const BattleCharaData& charaData) const {
    int c =
        static_cast<int>(std::trunc(Define::LUCK_CRITICAL_PERCENT_RATE * static_cast<float>(charaData.Luck()) * 10.0f));
    // Scales the already truncated luck part, so fractions are dropped twice: 82.5 becomes 82, and
    // a rate of 1.5 would then give 123.
    if (charaData.Id() == Define::CRITICAL_PERCENT_SPECIAL_CHARA_ID) {
        c = static_cast<int>(std::trunc(Define::CRITICAL_PERCENT_SPECIAL_RATE * static_cast<float>(c)));
    }
    // Added last, so the buff part is not multiplied by the special character's rate.
    return c + charaData.GetCriticalUpPercent();
}

}  // namespace Velmora
