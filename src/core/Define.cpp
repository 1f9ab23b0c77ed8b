/*
 * Turns raw numbers and enum values into what the game computes with and shows: grown parameters,
 * attack intervals, cool times, level-up costs and Japanese display names. The formulas saturate
 * or clamp their input and results, so extreme levels or stats can't overflow. The name getters
 * share one bounds-checked table lookup and depend on table order matching the enum values. Apart
 * from the GPU check, which asks the platform, and the level-up costs, which read the master data,
 * the results depend on the arguments and constants alone.
 */
#include "core/Define.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// Held inside the int range: a float beyond it has no int value to convert to.
int FloorToInt(float x) {
    const double floored = std::floor(static_cast<double>(x));
    // The negated comparison catches NaN as well as values at or below the minimum, because every
    // comparison with NaN is false. The self-comparison then separates the two: NaN gives 0, the
    // rest INT32_MIN.
    if (!(floored > static_cast<double>(INT32_MIN))) return floored == floored ? INT32_MIN : 0;
    // The bound is compared as a double, which holds 2147483647 exactly. A float would round it up
    // to 2147483648.
    if (floored >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int>(floored);
}

int AddSaturated(int a, int b) {
    // The sum is formed in 64 bits, where two ints can't overflow, and only then clamped:
    // 2147483647 + 1 stays 2147483647 instead of wrapping to a negative number.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The text of `value` in a table indexed from `first`, or empty text outside it.
template <size_t N>
std::string Lookup(const std::array<std::string_view, N>& table, int first, int value) {
    // A table starting at 1 maps value 1 to index 0, and value 0 to -1, which yields empty text.
    const int index = value - first;
    if (index < 0 || index >= static_cast<int>(N)) return {};
    return std::string(table[static_cast<size_t>(index)]);
}

// Position decides the meaning: entry n belongs to the SpeciesType with value n + 1. Inserting or
// reordering names here without the same change in the enum mislabels every later species.
constexpr std::array<std::string_view, 6> kSpeciesNames = {"人間", "妖怪", "吸血鬼", "幽霊", "魔法使い", "神"};

// Starts at AttackEffectType::None, so here the index equals the enum value and 13 entries cover 0
// to 12.
constexpr std::array<std::string_view, 13> kAttackEffectNames = {"無", "お祓い", "光",   "斬", "大地",     "水", "炎",
                                                                 "闇", "霊",     "境界", "風", "穢なき光", "謎"};

// The 27 entries follow SupportEffectType from 1 to 27. A new effect needs its name appended here,
// or its lookup returns empty text.
constexpr std::array<std::string_view, 27> kSupportEffectNames = {"光属性キラー",
                                                                  "火属性キラー",
                                                                  "水属性キラー",
                                                                  "闇属性キラー",
                                                                  "竜キラー",
                                                                  "動物キラー",
                                                                  "植物キラー",
                                                                  "幽霊キラー",
                                                                  "天使キラー",
                                                                  "闇攻撃力アップ",
                                                                  "斬攻撃力アップ",
                                                                  "攻撃力アップ",
                                                                  "速度アップ",
                                                                  "器用さアップ",
                                                                  "探索成功率アップ",
                                                                  "探索アイテム数アップ",
                                                                  "獲得経験値アップ",
                                                                  "ショットクールタイム減",
                                                                  "スペルカードクールタイム減",
                                                                  "クリティカル率アップ",
                                                                  "探索レア取得率アップ",
                                                                  "炎攻撃力アップ",
                                                                  "幻影キラー",
                                                                  "水攻撃力アップ",
                                                                  "大地攻撃力アップ",
                                                                  "風攻撃力アップ",
                                                                  "光攻撃力アップ"};

constexpr std::array<std::string_view, 6> kSupportEffectTargetNames = {"自分",         "全員",     "人間のみ",
                                                                       "魔法使いのみ", "幽霊のみ", "妖怪のみ"};

constexpr std::array<std::string_view, 2> kGimmickNames = {"なし", "アイテム使用不可"};

// Neither enemy table has an entry for 0. GetEnemySpeciesAndElement relies on that gap and fills
// in its own word for "none".
constexpr std::array<std::string_view, 6> kEnemySpeciesNames = {"動物", "植物", "幽霊", "竜", "天使", "幻影"};
constexpr std::array<std::string_view, 4> kEnemyElementNames = {"火", "水", "光", "闇"};

// {0} stands for the effect value.
constexpr std::array<std::string_view, 11> kProtectionJewelTemplates = {"攻撃力{0}アップ",
                                                                        "速度{0}アップ",
                                                                        "運{0}アップ",
                                                                        "ショットクールタイム{0}s減",
                                                                        "スペルカードクールタイム{0}s減",
                                                                        "クリティカル率{0}アップ",
                                                                        "クリティカルダメージ率{0}アップ",
                                                                        "有利属性ダメージ率{0}アップ",
                                                                        "不利属性ダメージ率{0}アップ",
                                                                        "ショットダメージ率{0}アップ",
                                                                        "スペルカードダメージ率{0}アップ"};

}  // namespace

// Half of a power curve plus a flat bonus per level, added to the starting value. With initValue
// 100, upRate 2 and level 11, d is 10, so (63.1 * 2 + 10 * 10) * 0.5 is about 113.1, and the
// result is 213. At level 1 both terms are zero and initValue comes back unchanged. Below level 1
// the power of a negative base is NaN, which FloorToInt turns into 0, so initValue comes back
// again.
int Define::GetCurveAndLvBonusParameter(int initValue, float upRate, int lv) {
    // Widened before subtracting, so that even the lowest int level can't overflow.
    const float d = static_cast<float>(static_cast<int64_t>(lv) - 1);
    return AddSaturated(initValue,
                        FloorToInt((std::pow(d, PARAMETER_RAISE_RATE) * upRate + PARAMETER_LEVEL_BONUS * d) * 0.5f));
}

int Define::GetLinearParameter(int initValue, float upRate, int lv) {
    return AddSaturated(initValue, FloorToInt(static_cast<float>(static_cast<int64_t>(lv) - 1) * upRate));
}

// Speed shortens the interval by 0.1 per point, from 5.0 at speed 0 to 1.0 at 40. The clamp keeps
// higher speeds from pushing it to zero or below, and negative speeds from lengthening it.
float Define::GetFastAttackDuration(int speed) {
    return static_cast<float>(BASE_SPEED_FOR_ATTACK_DURATION - std::clamp(speed, 0, MAXSPEED_FOR_FASTATTACK_DURATION)) /
           10.0f;
}

// The slower counterpart: each point takes off only 0.05, and the cap is 70 instead of 40. Speed
// 40 gives 3.0 here against 1.0 in the fast version, and the shortest interval is 1.5.
float Define::GetLateAttackDuration(int speed) {
    return (static_cast<float>(BASE_SPEED_FOR_ATTACK_DURATION) +
            static_cast<float>(std::clamp(speed, 0, MAXSPEED_FOR_LATEATTACK_DURATION)) * -0.5f) /
           10.0f;
}

// Ten points of dex take off 1, up to 10 at dex 100, and the buff is subtracted as it stands. A
// base of 60 with dex 50 and a buff of 5 gives 60 - 5 - 5 = 50.
float Define::GetSkillCoolTime(int skillBaseCoolTime, int dex, float buffReduce) {
    const float c = static_cast<float>(skillBaseCoolTime) +
                    static_cast<float>(std::clamp(dex, 0, MAXDEX_FOR_SKILLCOOLTIME)) / -10.0f - buffReduce;
    // The floor of 10 applies whatever caused the low value, so a skill whose base is already
    // under 10 is raised to 10.
    return c < MIN_COOLTIME ? MIN_COOLTIME : c;
}

bool Define::IsHighSpecGpu() {
    const std::string name = Velmora::Runtime::Current().Platform().GpuName();
    Velmora::Log::Get("core").debug("GPU : {}", name);
    // A case-sensitive search for a part of the name. A GPU that contains neither word, or an
    // empty name, counts as not high-spec.
    return name.find("Adreno") != std::string::npos || name.find("Apple") != std::string::npos;
}

// Tests the largest unit first, since a number in the billions would also pass the smaller
// thresholds. 1500000 becomes "1.50M" and 999 stays "999". Negative numbers pass none of the tests
// and are printed in full.
std::string Define::GetBigNumberString(int number) {
    if (number >= BIG_NUMBER_G) return fmt::format("{:.2f}G", static_cast<float>(number) / 1000000000.0f);
    if (number >= BIG_NUMBER_M) return fmt::format("{:.2f}M", static_cast<float>(number) / 1000000.0f);
    if (number >= BIG_NUMBER_K) return fmt::format("{:.2f}K", static_cast<float>(number) / 1000.0f);
    return fmt::format("{}", number);
}

std::string Define::GetSpeciesName(SpeciesType type) { return Lookup(kSpeciesNames, 1, static_cast<int>(type)); }

std::string Define::GetAttackEffectName(AttackEffectType type) {
    return Lookup(kAttackEffectNames, 0, static_cast<int>(type));
}

std::string Define::GetSupportEffectName(SupportEffectType type) {
    return Lookup(kSupportEffectNames, 1, static_cast<int>(type));
}

std::string Define::GetSupportEffectTargetName(SupportEffectTargetType type) {
    return Lookup(kSupportEffectTargetNames, 1, static_cast<int>(type));
}

// Cool time reductions are amounts of seconds; every other effect, as well as a value outside the
// enum, is labelled as a percentage.
std::string Define::GetSupportEffectValueUnit(SupportEffectType type) {
    return type == SupportEffectType::ReduceShotCooltime || type == SupportEffectType::ReduceSpellCardCooltime ? "s"
                                                                                                               : "%";
}

// Each half is looked up on its own, so one can be missing without the other: Animal with Fire
// gives "動物/火", and Animal with None gives "動物/無".
std::string Define::GetEnemySpeciesAndElement(EnemySpeciesType species, EnemyElementType element) {
    std::string speciesName = Lookup(kEnemySpeciesNames, 1, static_cast<int>(species));
    std::string elementName = Lookup(kEnemyElementNames, 1, static_cast<int>(element));
    return fmt::format("{}/{}", speciesName.empty() ? "無" : speciesName, elementName.empty() ? "無" : elementName);
}

std::string Define::GetProtectionJewelEffectTypeName(ProtectionJewelEffectType effectType, float effectValue) {
    const std::string templ = Lookup(kProtectionJewelTemplates, 1, static_cast<int>(effectType));
    // None and values outside the enum have no template, so the caller gets empty text rather than
    // a bare number.
    if (templ.empty()) return {};
    // fmt's plain form of a float is its shortest round-trip text: 5 -> "5", 0.5 -> "0.5".
    return fmt::format(fmt::runtime(templ), effectValue);
}

std::string Define::GetSuppressionEnemyGimmickTypeName(SuppressionEnemyGimmickType type) {
    return Lookup(kGimmickNames, 0, static_cast<int>(type));
}

// Level-up costs read the master data's cost bands. A level no band covers costs more than anyone
// can own, so it can never be bought: better than a crash or a free level.
namespace {

// Shared by both character kinds, which differ only in the two getters passed in; `kind` is used
// for the log alone. The cost is the band's fixed part plus the level times its rate: with a fixed
// part of 200 and a rate of 15, level 10 costs 200 + 10 * 15 = 350.
template <class AddExp, class Rate>
int NextLvUpCost(int currentLv, const char* kind, AddExp addExp, Rate rate) {
    const auto* band = Velmora::Master::MasterDataManager::Instance().GetCharaExpMasterByCharaLv(currentLv);
    if (band == nullptr) {
        Velmora::Log::Get("core").error("no level-cost band covers {} character level {}", kind, currentLv);
        // Far above MAX_EXP, so a comparison with the owned experience fails for such a level.
        return std::numeric_limits<int>::max();
    }
    // The level is widened first so that the multiplication runs in 64 bits; as plain ints it
    // could overflow before the clamp below sees it.
    const int64_t cost = int64_t{addExp(*band)} + int64_t{currentLv} * rate(*band);
    // A negative sum from the table becomes 0, so levelling up can't hand experience back.
    return static_cast<int>(std::clamp<int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int Define::GetBattleCharaNextLvUpCost(int currentLv) {
    return NextLvUpCost(
        currentLv, "battle", [](const auto& b) { return b.BattleCharaAddExp(); },
        [](const auto& b) { return b.BattleCharaRate(); });
}

int Define::GetSupportCharaNextLvUpCost(int currentLv) {
    return NextLvUpCost(
        currentLv, "support", [](const auto& b) { return b.SupportCharaAddExp(); },
        [](const auto& b) { return b.SupportCharaRate(); });
}

}  // namespace CommonLibrary
