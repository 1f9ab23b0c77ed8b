#pragma once
// Every tuning constant of the game and the small pure formulas and name lookups built on them.
// Other code names a constant by its name; its value stands only here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Enumerations.h"

namespace CommonLibrary {

class Define {
public:
    Define() = delete;

    // Save keys of the key/value store.
    static constexpr std::string_view PLAYERPREFS_KEY_PLAYERINFO = "PlayerPrefsKeyPlayerInfo";
    static constexpr std::string_view PLAYERPREFS_KEY_SETTING = "PlayerPrefsKeySetting";
    static constexpr std::string_view PLAYERPREFS_KEY_BATTLECHARAOWNLIST = "PlayerPrefsKeyBattleCharaOwnList";
    static constexpr std::string_view PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST = "PlayerPrefsKeySupportCharaOwnList";
    static constexpr std::string_view PLAYERPREFS_KEY_ITEMOWNLIST = "PlayerPrefsKeyItemOwnList";
    static constexpr std::string_view PLAYERPREFS_KEY_ACHIEVEDLIST = "PlayerPrefsKeyAchievedList";
    static constexpr std::string_view PLAYERPREFS_KEY_UNLOCKEDLIST = "PlayerPrefsKeyUnlockedList";
    static constexpr std::string_view PLAYERPREFS_KEY_SUPPRESSIONLIST = "PlayerPrefsKeySuppressionList";
    // Present ("true") only while a counted login day's gift has not been shown: a game closed before the
    // battle screen opened the calendar still opens it at the next start.
    static constexpr std::string_view PLAYERPREFS_KEY_LOGINBONUSDUE = "PlayerPrefsKeyLoginBonusDue";

    // Advertising. The network identifiers are machine settings (config.toml), not constants.
    static constexpr int INTERSTITIAL_PACING = 5;
    static constexpr float REWARD_DURATION = 3.0f;

    // Screen names.
    static constexpr std::string_view SCENE_NAME_TITLE = "Title";
    static constexpr std::string_view SCENE_NAME_BATTLE = "Battle";
    static constexpr std::string_view SCENE_NAME_BATTLEUI = "BattleUI";
    static constexpr std::string_view SCENE_NAME_CHARAINFO = "CharaInfo";
    static constexpr std::string_view SCENE_NAME_CHARALIST = "CharaList";
    static constexpr std::string_view SCENE_NAME_EXPEDITIONINFO = "ExpeditionInfo";
    static constexpr std::string_view SCENE_NAME_EXPEDITIONLIST = "ExpeditionList";
    static constexpr std::string_view SCENE_NAME_GACHA = "Gacha";
    static constexpr std::string_view SCENE_NAME_ITEMINFO = "ItemInfo";
    static constexpr std::string_view SCENE_NAME_ITEMLIST = "ItemList";
    static constexpr std::string_view SCENE_NAME_SHOP = "Shop";
    static constexpr std::string_view SCENE_NAME_EXCHANGE = "Exchange";
    static constexpr std::string_view SCENE_NAME_SUPPRESSIONLIST = "SuppressionList";
    static constexpr std::string_view SCENE_NAME_SUPPRESSIONREADY = "SuppressionReady";
    static constexpr std::string_view SCENE_NAME_TUTORIALSTART = "TutorialStart";

    // Fixed texts. The store pages and the game's web pages (share, credits, backup help, privacy
    // policy) are machine settings read from config.toml by the services that open them.
    static constexpr std::string_view SEALED_NAME = "？？？";
    static constexpr std::string_view COPY_SKILL_NAME = "想起スペル";
    // The looks of a character list button's sally toggle.
    static constexpr std::string_view SALLYBUTTON_NORMAL_ANIMATION = "Normal";
    static constexpr std::string_view SALLYBUTTON_INVALID_ANIMATION = "Invalid";
    static constexpr std::string_view SALLYBUTTON_SALLYING_ANIMATION = "Sallying";

    // The number masks. Every masked field of every save file depends on them: never change them.
    static constexpr int32_t xorSeed = 0x5A3C96E1;
    static constexpr int64_t xorSeedL = 0x3D71A5C94E2B86F7;

    // Character growth.
    static constexpr float PARAMETER_RAISE_RATE = 1.8f;
    static constexpr float PARAMETER_LEVEL_BONUS = 10.0f;
    static constexpr int INITIAL_BATTLECHARA_MAX_LV = 100;
    static constexpr int MAX_BATTLECHARA_LIMITBREAK_COUNT = 25;
    static constexpr int BATTLECHARA_MAX_LV_PER_LIMITBREAK = 2;
    static constexpr int SKILL_MAX_LV = 99;
    static constexpr int MAX_REVIVE_COUNT = 1;
    static constexpr int MAX_PROTECTION_LV = 10;
    static constexpr int INITIAL_SUPPORTCHARA_MAX_LV = 50;
    static constexpr int MAX_SUPPORTCHARA_LIMITBREAK_COUNT = 20;
    static constexpr int SUPPORTCHARA_MAX_LV_PER_LIMITBREAK = 5;
    static constexpr int MAX_LIMITBREAK_BONUS_ITEM_ID = 201;
    static constexpr int SELECTABLE_GACHATICKET_ITEM_ID = 301;
    static constexpr int REVIVE_ITEM_ID = 302;
    static constexpr int SKILL_RECOVER_ITEM_ID = 401;
    static constexpr int LOW_SKILL_RECOVER_ITEM_ID = 402;
    static constexpr float LOW_SKILL_RECOVER_REDUCE_COOLTIME = 10.0f;
    static constexpr int REVIVE_RELEASESEAL_ITEM_COUNT = 300;
    static constexpr int REVIVE_REQUIRED_LV = 150;
    static constexpr float REVIVE_ATTACK_UP_RATE = 0.2f;
    static constexpr float REVIVE_LUCKUP = 10.0f;
    static constexpr float REVIVE_REQUIRED_EXP_RATE = 5.0f;
    static constexpr int EVOLUTION_ITEM_ID = 41;
    static constexpr int EVOLUTION_REQUIRED_ITEM_COUNT = 300;
    static constexpr int EVOLUTION_RELEASESEAL_ITEM_COUNT = 500;
    static constexpr float RELEASE_SEAL_ATTACK_UP_RATE = 0.1f;
    static constexpr int MAX_RELEASE_SEAL_LV = 15;
    static constexpr int MAX_BELONGINGS_LV = 99;

    // Battle.
    static constexpr int MAX_DAMAGE = 9999999;
    static constexpr float CRITICAL_DAMAGE_RATE = 1.5f;
    static constexpr float LUCK_CRITICAL_PERCENT_RATE = 0.1f;
    static constexpr int CRITICAL_PERCENT_SPECIAL_CHARA_ID = 15;
    static constexpr float CRITICAL_PERCENT_SPECIAL_RATE = 5.0f;
    static constexpr int COPY_SHOT_SPELLCARD_CHARA_ID = 14;
    static constexpr int BASE_SPEED_FOR_ATTACK_DURATION = 50;
    static constexpr int MAXSPEED_FOR_FASTATTACK_DURATION = 40;
    static constexpr int MAXSPEED_FOR_LATEATTACK_DURATION = 70;
    static constexpr int MAXDEX_FOR_SKILLCOOLTIME = 100;
    static constexpr float MIN_COOLTIME = 10.0f;

    // Caps of owned amounts.
    static constexpr int MAX_GOLD = 9999999;
    static constexpr int MAX_EXP = 9999999;
    static constexpr int MAX_CRYSTAL = 9999;
    static constexpr int MAX_OWN_ITEM_COUNT = 9999;

    // In-battle bonuses.
    static constexpr int PRESENTBOX_BONUS_MINUTE = 5;
    static constexpr int PRESENTBOX_BONUS_EFFECT_RATE = 2;
    static constexpr int PRESENTBOX_CRYSTAL_AMOUNT = 60;
    static constexpr int PRESENTBOX_COIN_AMOUNT = 2000;
    static constexpr int PRESENTBOX_SKILLPOTION_ID = 401;
    static constexpr int PRESENTBOX_SKILLPOTION_AMOUNT = 1;

    // Expeditions: the first array for a character that has the place among its advantageous places.
    static constexpr int EXPEDITION_FIXED_ITEM_SLOT_COUNT = 2;
    static constexpr std::array<int, 3> EXPEDITION_ADV_PERCENT = {10, 100, 0};
    static constexpr std::array<int, 3> EXPEDITION_NORMAL_PERCENT = {0, 40, 100};

    // Other features.
    static constexpr int GACHA_CRYSTAL_COUNT = 20;
    static constexpr int SHOP_REFRESH_DURATION = 15;
    static constexpr int SHOP_PRODUCT_COUNT = 10;
    static constexpr int LOGINBONUS_DISPLAY_DATECOUNT = 8;
    static constexpr int BOSS_DEFEAT_CRYSTAL_COUNT = 20;
    static constexpr int RESUME_REWARD_MIN_MINUTES = 5;
    static constexpr int RESUME_REWARD_MAX_MINUTES = 60;
    static constexpr float RESUME_REWARD_EXP_GOLD_RATE = 0.2f;
    static constexpr int RANDOM_BGM_CHANGE_ENEMY_LV = 50;
    static constexpr int BIG_NUMBER_G = 1000000000;
    static constexpr int BIG_NUMBER_M = 1000000;
    static constexpr int BIG_NUMBER_K = 1000;
    static constexpr int BACKUP_DATA_VERSION = 2;
    static constexpr int BACKUP_MIN_DURATION = 24;
    static constexpr int RESTORE_MIN_DURATIN = 24;
    static constexpr std::string_view BACKUP_USERCODE_PASSWORD_CHARS = "0123456789";
    static constexpr int BACKUP_USERCODE_LENGTH = 10;
    static constexpr int BACKUP_PASSWORD_LENGTH = 4;
    static constexpr int SAVE_VALID_DURATION = 2;

    // Each mask is its own inverse: the same call masks for storage and unmasks on reading.
    static constexpr int32_t GetXor(int32_t v) { return v ^ xorSeed; }
    static constexpr int64_t GetXorL(int64_t v) { return v ^ xorSeedL; }

    static constexpr int GetBattleCharaLimitBreakCountMaxLv(int limitBreakCount) {
        return INITIAL_BATTLECHARA_MAX_LV + limitBreakCount * BATTLECHARA_MAX_LV_PER_LIMITBREAK;
    }
    static constexpr int GetSupportCharaLimitBreakCountMaxLv(int limitBreakCount) {
        return INITIAL_SUPPORTCHARA_MAX_LV + limitBreakCount * SUPPORTCHARA_MAX_LV_PER_LIMITBREAK;
    }

    // The pooled experience to go from lv to lv + 1, from the level-cost band of the master data.
    static int GetBattleCharaNextLvUpCost(int currentLv);
    static int GetSupportCharaNextLvUpCost(int currentLv);

    static int GetCurveAndLvBonusParameter(int initValue, float upRate, int lv);
    static int GetLinearParameter(int initValue, float upRate, int lv);
    static float GetFastAttackDuration(int speed);
    static float GetLateAttackDuration(int speed);
    static float GetSkillCoolTime(int skillBaseCoolTime, int dex, float buffReduce);
    // High-spec devices get the detailed sky by default.
    static bool IsHighSpecGpu();

    static std::string GetBigNumberString(int number);
    static std::string GetSpeciesName(SpeciesType type);
    static std::string GetAttackEffectName(AttackEffectType type);
    static std::string GetSupportEffectName(SupportEffectType type);
    static std::string GetSupportEffectTargetName(SupportEffectTargetType type);
    static std::string GetSupportEffectValueUnit(SupportEffectType type);
    static std::string GetEnemySpeciesAndElement(EnemySpeciesType species, EnemyElementType element);
    static std::string GetProtectionJewelEffectTypeName(ProtectionJewelEffectType effectType, float effectValue);
    static std::string GetSuppressionEnemyGimmickTypeName(SuppressionEnemyGimmickType type);
};

}  // namespace CommonLibrary
