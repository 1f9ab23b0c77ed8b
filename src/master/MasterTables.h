/*
 * Keeps the list of tables in one macro, so that code needing something per table can expand it
 * instead of repeating the names. The struct is built that way: it passes a helper macro as X,
 * which turns an entry into a data member. The list macro stays defined after this header for
 * further expansions. A new table needs its include and one entry in the list; the struct then
 * gains the member by itself.
 */
#pragma once
// All 21 master-data tables side by side: the 20 that MasterDataManager holds, in its order, and the
// tutorial script that the tutorial screen reads.
#include "master/AchievementMaster.h"
#include "master/BattleCharaMaster.h"
#include "master/BgmMaster.h"
#include "master/CharaExpMaster.h"
#include "master/EnemyEncountMaster.h"
#include "master/EnemyLvMaster.h"
#include "master/EnemyMaster.h"
#include "master/ExchangeMaster.h"
#include "master/ExpeditionItemMaster.h"
#include "master/ExpeditionPlaceMaster.h"
#include "master/FieldMaster.h"
#include "master/GachaMaster.h"
#include "master/ItemMaster.h"
#include "master/LoginBonusMaster.h"
#include "master/ProtectionJewelMaster.h"
#include "master/ShopProductMaster.h"
#include "master/SupportCharaMaster.h"
#include "master/SuppressionEnemyMaster.h"
#include "master/SuppressionItemMaster.h"
#include "master/TitleMaster.h"
#include "master/TutorialMaster.h"

// X(TableType, member) for every table, the manager's 20 first in its order, then the tutorial script.
#define VELMORA_MASTER_TABLE_LIST(X)                  \
    X(BattleCharaMaster, battleCharaMaster)           \
    X(SupportCharaMaster, supportCharaMaster)         \
    X(EnemyMaster, enemyMaster)                       \
    X(EnemyEncountMaster, enemyEncountMaster)         \
    X(EnemyLvMaster, enemyLvMaster)                   \
    X(CharaExpMaster, charaExpMaster)                 \
    X(ItemMaster, itemMaster)                         \
    X(AchievementMaster, achievementMaster)           \
    X(ExpeditionPlaceMaster, expeditionPlaceMaster)   \
    X(ExpeditionItemMaster, expeditionItemMaster)     \
    X(GachaMaster, gachaMaster)                       \
    X(ShopProductMaster, shopProductMaster)           \
    X(LoginBonusMaster, loginBonusMaster)             \
    X(ExchangeMaster, exchangeMaster)                 \
    X(BgmMaster, bgmMaster)                           \
    X(ProtectionJewelMaster, protectionJewelMaster)   \
    X(SuppressionEnemyMaster, suppressionEnemyMaster) \
    X(SuppressionItemMaster, suppressionItemMaster)   \
    X(FieldMaster, fieldMaster)                       \
    X(TitleMaster, titleMaster)                       \
    X(TutorialMaster, tutorialMaster)

namespace Velmora::Master {

// Holds the tables by value. Members are declared in list order, so they are also constructed in
// that order and destroyed in reverse.
struct MasterTables {
// The semicolon belongs to the helper because the list puts no separator between entries:
// X(BgmMaster, bgmMaster) becomes BgmMaster bgmMaster;
#define VELMORA_MASTER_TABLES_MEMBER_(Type, member) Type member;
    VELMORA_MASTER_TABLE_LIST(VELMORA_MASTER_TABLES_MEMBER_)
#undef VELMORA_MASTER_TABLES_MEMBER_
};

}  // namespace Velmora::Master
