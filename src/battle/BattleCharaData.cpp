/*
 * Works out a character's effective battle values from the player's own record, the fixed master
 * record, the protection rows reached so far and the buffs in buffList_. Values are recomputed on
 * each call, so a new level or buff shows at once; only the protection track is kept. Support
 * buffs count only after AddOwnBuff or AddPartnersBuff has copied them in, so those calls come
 * before reading battle values. Either record may be null, and the getters then fall back to 0,
 * false or an empty result.
 */
#include "battle/BattleCharaData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BuffData;
using CommonLibrary::Define;
using CommonLibrary::ParameterType;
using CommonLibrary::ProtectionJewelEffectType;
using CommonLibrary::SpeciesType;
using CommonLibrary::SupportEffectTargetType;
using CommonLibrary::SupportEffectType;

namespace {
// Rounds down for negative values too: -0.5 becomes -1, where a plain cast would give 0.
int FloorToInt(float x) { return static_cast<int>(std::floor(x)); }
}  // namespace

// The records are held by pointer, so later changes to the own record show in the next getter
// call.
BattleCharaData::BattleCharaData(int battleCharaId)
    : ownData_(CommonLibrary::GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId)),
      master_(Master::MasterDataManager::Instance().GetBattleCharaMasterById(battleCharaId)) {}

BattleCharaData::BattleCharaData(CommonLibrary::BattleCharaOwnData* ownData,
                                 const Master::BattleCharaMaster::Param* master)
    : ownData_(ownData), master_(master) {}

// Filled on first use and then kept. The separate flag stops a type without rows from being looked
// up again on each call; without a master the track stays empty and a reference to it is still
// returned.
const std::vector<const BattleCharaData::ProtectionRow*>& BattleCharaData::Track() const {
    if (!trackLoaded_ && master_ != nullptr) {
        track_ = Master::MasterDataManager::Instance().GetProtectionJewelMasterListByType(master_->ProtectionType());
        trackLoaded_ = true;
    }
    return track_;
}

std::vector<const BattleCharaData::ProtectionRow*> BattleCharaData::AffectedProtectionList() const {
    std::vector<const ProtectionRow*> rows;
    if (ownData_ == nullptr) return rows;
    const int protectionLv = ownData_->ProtectionLv();
    for (const ProtectionRow* row : Track()) {
        // Rows add up instead of replacing each other: protection level 3 keeps the rows of levels
        // 1, 2 and 3.
        if (row->Lv() <= protectionLv) rows.push_back(row);
    }
    return rows;
}

float BattleCharaData::GetAffectedProtectionValue(ProtectionJewelEffectType effectType) const {
    // Summed in place: this runs on every hit and every cool-down refresh.
    if (ownData_ == nullptr) return 0;
    const int protectionLv = ownData_->ProtectionLv();
    float sum = 0;
    for (const ProtectionRow* row : Track()) {
        // With protection level 3, rows of this effect at levels 2 and 3 worth 5 and 10 give 15,
        // while a row at level 4 doesn't count yet. The order of the rows doesn't matter.
        if (row->Lv() <= protectionLv && row->EffectId() == static_cast<int>(effectType)) sum += row->EffectValue();
    }
    return sum;
}

// Buffs of one type stack by plain addition, including equal ones from different supports. Without
// a match the sum is 0.
int BattleCharaData::BuffSum(SupportEffectType type) const {
    int sum = 0;
    for (const BuffData& buff : buffList_) {
        if (buff.EffectType() == type) sum += buff.EffectValue();
    }
    return sum;
}

// Turns the percent sum into a factor. Buffs of 20 and 30 give 1.5, because they are added before
// the conversion and not multiplied with each other.
float BattleCharaData::GetParameterBuffUpRate(ParameterType parameterType) const {
    SupportEffectType effect;
    switch (parameterType) {
        case ParameterType::Attack:
            effect = SupportEffectType::PowerUp;
            break;
        case ParameterType::Speed:
            effect = SupportEffectType::SpeedUp;
            break;
        case ParameterType::Dex:
            effect = SupportEffectType::DexUp;
            break;
        default:
            // Parameters without a buff type, Luck among them, keep their base value.
            return 1.0f;
    }
    return 1.0f + static_cast<float>(BuffSum(effect)) / 100.0f;
}

// The buff, seal and revive factors multiply the base, while the protection value is added
// afterwards and isn't scaled by them. Base 100 with a buff factor of 1.5, no seals or revives and
// a protection value of 10 gives 160. Rounding down happens once, at the end, so fractions of the
// single factors aren't lost.
int BattleCharaData::Attack() const {
    if (!IsDataValid()) return 0;
    const int base =
        Define::GetCurveAndLvBonusParameter(master_->InitAttack(), master_->AttackUpRate(), ownData_->Lv());
    const float seal = static_cast<float>(ownData_->SealReleasedCount());
    const float revive = static_cast<float>(ownData_->ReviveCount());
    const float boosted = GetParameterBuffUpRate(ParameterType::Attack) *
                          ((Define::RELEASE_SEAL_ATTACK_UP_RATE * seal + 1.0f) * static_cast<float>(base)) *
                          (Define::REVIVE_ATTACK_UP_RATE * revive + 1.0f);
    return FloorToInt(GetAffectedProtectionValue(ProtectionJewelEffectType::AttackUp) + boosted);
}

// Here a released seal is worth one flat point, not a factor as in Attack. Base 100, buff factor
// 1.5, protection 5 and 3 seals give 150 + 5 + 3 = 158.
int BattleCharaData::Speed() const {
    if (!IsDataValid()) return 0;
    const int base = Define::GetLinearParameter(master_->InitSpeed(), master_->SpeedUpRate(), ownData_->Lv());
    return FloorToInt(GetParameterBuffUpRate(ParameterType::Speed) * static_cast<float>(base) +
                      GetAffectedProtectionValue(ProtectionJewelEffectType::SpeedUp)) +
           ownData_->SealReleasedCount();
}

// Like Speed, but no protection effect feeds into it.
int BattleCharaData::Dex() const {
    if (!IsDataValid()) return 0;
    const int base = Define::GetLinearParameter(master_->InitDex(), master_->DexUpRate(), ownData_->Lv());
    return FloorToInt(GetParameterBuffUpRate(ParameterType::Dex) * static_cast<float>(base)) +
           ownData_->SealReleasedCount();
}

// Seals add nothing here; each revive adds a flat REVIVE_LUCKUP instead. The buff factor is 1 for
// Luck, so buffs don't change the result.
int BattleCharaData::Luck() const {
    if (!IsDataValid()) return 0;
    const int base = Define::GetLinearParameter(master_->InitLuck(), master_->LuckUpRate(), ownData_->Lv());
    return FloorToInt(GetAffectedProtectionValue(ProtectionJewelEffectType::LuckUp) +
                      (GetParameterBuffUpRate(ParameterType::Luck) * static_cast<float>(base) +
                       Define::REVIVE_LUCKUP * static_cast<float>(ownData_->ReviveCount())));
}

// Both bounds come from the current Speed(), so speed buffs move the whole range of attack times.
float BattleCharaData::FastAttackDuration() const { return Define::GetFastAttackDuration(Speed()); }
float BattleCharaData::LateAttackDuration() const { return Define::GetLateAttackDuration(Speed()); }

// Draws a new time on each call, so a caller that needs the same value twice must keep it. Each
// call also takes one number from the shared random source, so an added or dropped call changes
// what later draws return in a seeded run.
float BattleCharaData::AttackDuration() const {
    const float fast = FastAttackDuration();
    const float late = LateAttackDuration();
    // A draw over 0..1000 with both ends reachable.
    constexpr int kSteps = 1000;
    // Range leaves out its upper bound, hence the + 1. A draw of 500 lands halfway: between 1.0
    // and 2.0 it gives 1.5.
    const float t = static_cast<float>(Runtime::Current().Random().Range(0, kSteps + 1)) / kSteps;
    return fast + (late - fast) * t;
}

// Only the master is checked, because without an own record Dex() gives 0 and the protection part
// of the reduction is 0 as well.
float BattleCharaData::Skill2CoolTime() const {
    if (master_ == nullptr) return 0;
    return Define::GetSkillCoolTime(master_->Attack2BasicTime(), Dex(), GetReduceShotCooltime());
}

float BattleCharaData::Skill3CoolTime() const {
    if (master_ == nullptr) return 0;
    return Define::GetSkillCoolTime(master_->Attack3BasicTime(), Dex(), GetReduceSpellCardCooltime());
}

// The level is multiplied as it stands, so level 1 already includes one step. An initial rate of
// 2, a step of 0.5 and level 3 give 3.5 before the protection value is added.
float BattleCharaData::SkillAttackRate() const {
    if (!IsDataValid()) return 0;
    return master_->Attack2InitRate() + master_->Attack2UpRate() * static_cast<float>(ownData_->Attack2Lv()) +
           GetAffectedProtectionValue(ProtectionJewelEffectType::ShotDamageRateUp);
}

float BattleCharaData::SpecialSkillAttackRate() const {
    if (!IsDataValid()) return 0;
    return master_->Attack3InitRate() + master_->Attack3UpRate() * static_cast<float>(ownData_->Attack3Lv()) +
           GetAffectedProtectionValue(ProtectionJewelEffectType::SpellCardDamageRateUp);
}

namespace {
// Counts the levels above the first, so level 1 gives no bonus; a step of 2 at level 4 gives 6.
float BelongingsBonus(const Master::BattleCharaMaster::Param& master, const CommonLibrary::BattleCharaOwnData* own) {
    if (own == nullptr) return 0;
    return master.BelongingsEffectUpRate() * static_cast<float>(own->BelongingsLv() - 1);
}
}  // namespace

// The three attacks differ only in their master rate and share one belongings bonus, so raising
// the belongings level lifts all of them equally.
float BattleCharaData::Attack1EffectAdvRate() const {
    return master_ == nullptr ? 0 : master_->Attack1EffectAdvRate() + BelongingsBonus(*master_, ownData_);
}
float BattleCharaData::Attack2EffectAdvRate() const {
    return master_ == nullptr ? 0 : master_->Attack2EffectAdvRate() + BelongingsBonus(*master_, ownData_);
}
float BattleCharaData::Attack3EffectAdvRate() const {
    return master_ == nullptr ? 0 : master_->Attack3EffectAdvRate() + BelongingsBonus(*master_, ownData_);
}

float BattleCharaData::AdditionalAdvDamageRate() const {
    return GetAffectedProtectionValue(ProtectionJewelEffectType::AdvantageDamageRateUp);
}
float BattleCharaData::AdditionalDisAdvDamageRate() const {
    return GetAffectedProtectionValue(ProtectionJewelEffectType::DisadvantageDamageRateUp);
}

float BattleCharaData::AdditionalCriticalDamageRate() const {
    float special = 0;
    // For this one character the belongings also raise critical damage. The step is a percentage
    // here, so 0.01 makes it a fraction: a step of 5 at level 3 gives 5 * 2 * 0.01 = 0.1. Other
    // characters get the protection value alone.
    if (Id() == Define::CRITICAL_PERCENT_SPECIAL_CHARA_ID && ownData_ != nullptr) {
        special = master_->BelongingsEffectUpRate() * static_cast<float>(ownData_->BelongingsLv() - 1) * 0.01f;
    }
    return special + GetAffectedProtectionValue(ProtectionJewelEffectType::CriticalDamageUp);
}

// Support buffs and protection are added in the same unit before Define::GetSkillCoolTime applies
// them, so a change of scale in one must be made in the other.
float BattleCharaData::GetReduceShotCooltime() const {
    return static_cast<float>(BuffSum(SupportEffectType::ReduceShotCooltime)) +
           GetAffectedProtectionValue(ProtectionJewelEffectType::ReduceShotCooltime);
}

float BattleCharaData::GetReduceSpellCardCooltime() const {
    return static_cast<float>(BuffSum(SupportEffectType::ReduceSpellCardCooltime)) +
           GetAffectedProtectionValue(ProtectionJewelEffectType::ReduceSpellCardCooltime);
}

// The protection part is rounded down before the multiplication, so the result is a multiple of
// 10: a buff of 3 and a protection value of 2.7 give (3 + 2) * 10 = 50.
int BattleCharaData::GetCriticalUpPercent() const {
    return (BuffSum(SupportEffectType::CriticalRateUp) +
            FloorToInt(GetAffectedProtectionValue(ProtectionJewelEffectType::CriticalRateUp))) *
           10;
}

// The expedition and experience values come from buffs alone, so they are 0 until buffs have been
// added.
int BattleCharaData::GetExpeditionSuccessPercent() const { return BuffSum(SupportEffectType::ExpeditionSuccessRateUp); }
int BattleCharaData::GetExpeditionItemUp() const { return BuffSum(SupportEffectType::ExpeditionItemQuantityUp); }
int BattleCharaData::GetCharaExpUpBuff() const { return BuffSum(SupportEffectType::GetCharaExpUp); }
int BattleCharaData::GetExpeditionRareRateUpPercent() const {
    return BuffSum(SupportEffectType::ExpeditionRareRatePlus);
}

bool BattleCharaData::IsCopyShotSpellcardChara() const { return Id() == Define::COPY_SHOT_SPELLCARD_CHARA_ID; }
// In these limit checks a value above the limit also counts as reached. A missing own record gives
// false, so false alone doesn't prove that an upgrade is possible.
bool BattleCharaData::IsMaxLv() const { return ownData_ != nullptr && ownData_->Lv() >= ownData_->MaxLv(); }
bool BattleCharaData::IsMaxReleaseSealLv() const {
    return ownData_ != nullptr && ownData_->SealReleasedCount() >= Define::MAX_RELEASE_SEAL_LV;
}
bool BattleCharaData::IsMaxBelongingsLv() const {
    return ownData_ != nullptr && ownData_->BelongingsLv() >= Define::MAX_BELONGINGS_LV;
}
bool BattleCharaData::IsMaxReviveCount() const {
    return ownData_ != nullptr && ownData_->ReviveCount() >= Define::MAX_REVIVE_COUNT;
}
bool BattleCharaData::IsRevivableLv() const {
    return ownData_ != nullptr && ownData_->Lv() >= Define::REVIVE_REQUIRED_LV;
}
bool BattleCharaData::IsRevived() const { return ownData_ != nullptr && ownData_->ReviveCount() > 0; }

// Builds a new object on each call from the attendant id stored now, so a changed attendant is
// picked up at once. Without an own record the result wraps two null pointers, which callers must
// expect.
SupportCharaData BattleCharaData::SupportChara1() const {
    return ownData_ == nullptr ? SupportCharaData(nullptr, nullptr) : SupportCharaData(ownData_->Attendant1Id());
}
SupportCharaData BattleCharaData::SupportChara2() const {
    return ownData_ == nullptr ? SupportCharaData(nullptr, nullptr) : SupportCharaData(ownData_->Attendant2Id());
}

std::string BattleCharaData::GetAttackEffectString() const {
    if (master_ == nullptr) return {};
    using CommonLibrary::AttackEffectType;
    const int e1 = master_->Attack1Effect();
    const int e2 = master_->Attack2Effect();
    const int e3 = master_->Attack3Effect();
    // Appended piece by piece: `"/" + name` trips GCC 12's false -Wrestrict warning under -O3.
    std::string text = Define::GetAttackEffectName(static_cast<AttackEffectType>(e1));
    // Each effect is compared only with the one just before it, so neighbours that are equal
    // merge: A, A, B reads "A/B", but A, B, A stays "A/B/A".
    for (const auto& [effect, previous] : {std::pair{e2, e1}, std::pair{e3, e2}}) {
        if (effect == previous) continue;
        text += '/';
        text += Define::GetAttackEffectName(static_cast<AttackEffectType>(effect));
    }
    return text;
}

// Each revive adds the same share of the base cost, without compounding. With a base of 100, a
// rate of 1.5 and 2 revives the extra is 0.5 * 200 = 100, so the cost is 200.
int BattleCharaData::GetNextLvupExpCost() const {
    if (ownData_ == nullptr) return 0;
    const int a = Define::GetBattleCharaNextLvUpCost(ownData_->Lv());
    const float extra = (Define::REVIVE_REQUIRED_EXP_RATE - 1.0f) *
                        static_cast<float>(static_cast<int64_t>(a) * ownData_->ReviveCount());
    // Kept within int: a level no cost band covers already costs the most an int can hold.
    const double total = static_cast<double>(a) + std::trunc(static_cast<double>(extra));
    // Compared while still a double, since casting a value that doesn't fit an int is undefined.
    return total >= 2147483647.0 ? std::numeric_limits<int>::max() : static_cast<int>(total);
}

// The extra grows with the square of the seals released so far. An initial quantity of 5, a rate
// of 0.5 and 3 seals give 5 + floor(4.5) = 9; the first seal costs just the initial quantity.
int BattleCharaData::GetNextReleaseSealItemQuantity() const {
    if (!IsDataValid()) return 0;
    const float s = static_cast<float>(ownData_->SealReleasedCount());
    return master_->InitReleaseSealItemQuantity() + FloorToInt(s * s * master_->ReleaseSealItemQuantityUpRate());
}

// The price is the current level itself: going from level 3 to 4 takes 3 items.
int BattleCharaData::GetNextBelongingsLvUpQuantity() const {
    return ownData_ == nullptr ? 0 : ownData_->BelongingsLv();
}

// Slot 0 is the first attendant, and any other index gives the second one's items. Entries are
// added as the master holds them, with no filter on id or quantity.
std::vector<CommonLibrary::RequiredItemData> BattleCharaData::GetReleaseSupportRequiredItemList(int slotIndex) const {
    std::vector<CommonLibrary::RequiredItemData> list;
    if (master_ == nullptr) return list;
    const auto& m = *master_;
    if (slotIndex == 0) {
        list.emplace_back(m.Attendant1ReleaseItemId1(), m.Attendant1ReleaseItem1Quantity());
        list.emplace_back(m.Attendant1ReleaseItemId2(), m.Attendant1ReleaseItem2Quantity());
        list.emplace_back(m.Attendant1ReleaseItemId3(), m.Attendant1ReleaseItem3Quantity());
    } else {
        list.emplace_back(m.Attendant2ReleaseItemId1(), m.Attendant2ReleaseItem1Quantity());
        list.emplace_back(m.Attendant2ReleaseItemId2(), m.Attendant2ReleaseItem2Quantity());
        list.emplace_back(m.Attendant2ReleaseItemId3(), m.Attendant2ReleaseItem3Quantity());
    }
    return list;
}

std::vector<CommonLibrary::RequiredItemData> BattleCharaData::GetNextLvProtectionJewelItemList() const {
    std::vector<CommonLibrary::RequiredItemData> list;
    if (ownData_ == nullptr || ownData_->IsProtectionLvMax()) return list;
    const auto& track = Track();
    // The current level serves as a zero-based index, which points at the row of the next level:
    // at level 2, track[2] is the third row. This relies on the track being sorted by level,
    // starting at 1 and without gaps.
    const int position = ownData_->ProtectionLv();
    // Covers a track shorter than the level limit and one left empty by a missing master; both
    // give an empty list.
    if (position < 0 || position >= static_cast<int>(track.size())) return list;
    const ProtectionRow& row = *track[static_cast<size_t>(position)];
    list.emplace_back(row.ItemId1(), row.ItemQuantity1());
    list.emplace_back(row.ItemId2(), row.ItemQuantity2());
    list.emplace_back(row.ItemId3(), row.ItemQuantity3());
    list.emplace_back(row.ItemId4(), row.ItemQuantity4());
    list.emplace_back(row.ItemId5(), row.ItemQuantity5());
    list.emplace_back(row.ItemId6(), row.ItemQuantity6());
    return list;
}

bool BattleCharaData::IsExpeditionPlaceAdvantage(int placeId) const {
    if (master_ == nullptr) return false;
    const auto& ids = master_->ExpeditionAdvIds();
    return std::find(ids.begin(), ids.end(), placeId) != ids.end();
}

// Species are checked against this character, the one receiving the buff, not the one whose
// support gives it. isOwn matters only for Oneself buffs.
bool BattleCharaData::IsAppropriateSupportEffectTarget(const BuffData& buffData, bool isOwn) const {
    if (master_ == nullptr) return false;
    const auto species = static_cast<SpeciesType>(master_->Species());
    switch (buffData.TargetType()) {
        case SupportEffectTargetType::Oneself:
            return isOwn;
        case SupportEffectTargetType::All:
            return true;
        case SupportEffectTargetType::OnlyHuman:
            return species == SpeciesType::Human;
        case SupportEffectTargetType::OnlyMagician:
            return species == SpeciesType::Magician;
        case SupportEffectTargetType::OnlyGhost:
            return species == SpeciesType::Ghost;
        case SupportEffectTargetType::OnlyMonster:
            return species == SpeciesType::Monster;
    }
    // Reached when the target type holds a number outside the enum, which then matches nobody.
    return false;
}

// Appends without clearing or looking for duplicates, so adding the same holder twice counts its
// buffs twice. The buffs are copied, so a later change of the holder's supports doesn't reach
// buffList_.
void BattleCharaData::AddBuffsOf(const BattleCharaData& holder, bool isOwn) {
    for (const SupportCharaData& support : {holder.SupportChara1(), holder.SupportChara2()}) {
        for (const BuffData& buff : support.UsableBuffList()) {
            if (IsAppropriateSupportEffectTarget(buff, isOwn)) buffList_.push_back(buff);
        }
    }
}

// Passing itself as the holder with isOwn true is what lets Oneself buffs through.
void BattleCharaData::AddOwnBuff() { AddBuffsOf(*this, true); }

// To be called once for each partner. A partner's Oneself buffs are dropped, and those aimed at a
// species apply only if this character belongs to it.
void BattleCharaData::AddPartnersBuff(const BattleCharaData& partnerBattleChara) {
    AddBuffsOf(partnerBattleChara, false);
}

}  // namespace Velmora
