/*
 * Fixes the integer codes by which the game's categories are told apart. The numbers matter more
 * than the names: Define.cpp uses several of them as table positions, and a stored number keeps
 * its old meaning, so new members belong at the end with unused values and existing ones must not
 * be renumbered.
 */
#pragma once
// The enumerations shared by the records, the master tables and Define. All are stored and compared
// as their integer values; 0 means "none" where a None member exists.
namespace CommonLibrary {

enum class BattleAttackType { Normal = 1, Skill = 2, SpecialSkill = 3 };
enum class BattleDamageElementType { Normal = 1, Disadvantage = 2, Advantage = 3 };
enum class ParameterType { Attack = 1, Speed = 2, Dex = 3, Luck = 4 };
// The codes differ from ProductType and RewardType, where BattleChara is 2 and 1 means Item, so
// convert between them by name and never by casting the number.
enum class CharaType { BattleChara = 1, SupportChara = 2 };
enum class SpeciesType { Human = 1, Monster = 2, Vampire = 3, Ghost = 4, Magician = 5, God = 6 };

// Contiguous from 0, because the name table in Define.cpp is indexed directly by the value.
enum class AttackEffectType {
    None = 0,
    Exorcism = 1,
    Light = 2,
    Slash = 3,
    Earth = 4,
    Water = 5,
    Fire = 6,
    Dark = 7,
    Spirit = 8,
    Boundary = 9,
    Wind = 10,
    MoonLight = 11,
    Unknown = 12,
};

// Contiguous from 1 to 27 to match the name table in Define.cpp. Only the two cool time members
// are shown in seconds there.
enum class SupportEffectType {
    LightKiller = 1,
    FireKiller = 2,
    WaterKiller = 3,
    DarkKiller = 4,
    DragonKiller = 5,
    AnimalKiller = 6,
    PlantKiller = 7,
    SpiritKiller = 8,
    AngelKiller = 9,
    DarkPowerUp = 10,
    SlashPowerUp = 11,
    PowerUp = 12,
    SpeedUp = 13,
    DexUp = 14,
    ExpeditionSuccessRateUp = 15,
    ExpeditionItemQuantityUp = 16,
    GetCharaExpUp = 17,
    ReduceShotCooltime = 18,
    ReduceSpellCardCooltime = 19,
    CriticalRateUp = 20,
    ExpeditionRareRatePlus = 21,
    FirePowerUp = 22,
    ShadowKiller = 23,
    WaterPowerUp = 24,
    EarthPowerUp = 25,
    WindPowerUp = 26,
    LightPowerUp = 27,
};

enum class SupportEffectTargetType {
    Oneself = 1,
    All = 2,
    OnlyHuman = 3,
    OnlyMagician = 4,
    OnlyGhost = 5,
    OnlyMonster = 6,
};

enum class EnemySpeciesType { Animal = 1, Plant = 2, Spirit = 3, Dragon = 4, Angel = 5, Shadow = 6 };
// None lies before the first entry of the element name table, which is how it comes to be shown as
// "無".
enum class EnemyElementType { None = 0, Fire = 1, Water = 2, Light = 3, Dark = 4 };

enum class ProtectionJewelEffectType {
    None = 0,
    AttackUp = 1,
    SpeedUp = 2,
    LuckUp = 3,
    ReduceShotCooltime = 4,
    ReduceSpellCardCooltime = 5,
    CriticalRateUp = 6,
    CriticalDamageUp = 7,
    AdvantageDamageRateUp = 8,
    DisadvantageDamageRateUp = 9,
    ShotDamageRateUp = 10,
    SpellCardDamageRateUp = 11,
};

enum class SuppressionEnemyGimmickType { None = 0, CantUseItem = 1 };
enum class ExpeditionResultType { GreatSuccess = 1, Success = 2, Normal = 3 };
enum class GachaAppearanceType { Always = 1, IfYouHave = 2 };
enum class ProductType { Item = 1, BattleChara = 2, SupportChara = 3 };
enum class RewardType { Item = 1, BattleChara = 2, SupportChara = 3, Bgm = 4 };
// Bgm is 1 here but 4 in RewardType, so a reward's type can't be stored as an unlock type
// unchanged.
enum class UnlockDataType { None = 0, Bgm = 1 };
enum class BgmType { None = 0, Title = 1, Battle = 2 };
// Legacy lies apart from the others, so the values can't be used as a dense index.
enum class SkyboxType { None = 0, Noon = 1, Evening = 2, Night = 3, Legacy = 99 };

enum class AchievementConditionType {
    DefeatEnemy = 1,
    BattleCharaLv = 2,
    SupportCharaLv = 3,
    BattleCharaCount = 4,
    SupportCharaCount = 5,
    TakeGacha = 6,
    GoToExpedition = 7,
    PurchaseItem = 8,
    SetSupportChara = 9,
    ReleaseSeal = 10,
    BelongingLvUp = 11,
    Awakening = 12,
    BattleCharaSkillLv = 13,
    BattleCharaSpecialSkillLv = 14,
    BackUp = 15,
    BeatSuppressionEnemy = 16,
    TotalPlayMinutes = 17,
};

}  // namespace CommonLibrary
