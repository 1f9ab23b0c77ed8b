#pragma once
// The owner of the read-only master-data tables and the lookups the game uses. Lookups return rows
// shared with the tables (nullptr for none) or new lists of such rows that the caller owns. Indexes
// built once at construction give exactly the rows the plain first-match scans would give.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "master/MasterTables.h"

namespace Velmora::Master {

// X(TableType, member, lookup) for the tables looked up by their `id` column.
#define VELMORA_MASTER_ID_LOOKUPS(X)                                                 \
    X(BattleCharaMaster, battleCharaMaster, GetBattleCharaMasterById)                \
    X(SupportCharaMaster, supportCharaMaster, GetSupportCharaMasterById)             \
    X(EnemyMaster, enemyMaster, GetEnemyMasterById)                                  \
    X(FieldMaster, fieldMaster, GetFieldMasterById)                                  \
    X(ItemMaster, itemMaster, GetItemMasterById)                                     \
    X(ExpeditionPlaceMaster, expeditionPlaceMaster, GetExpeditionPlaceMasterById)    \
    X(ShopProductMaster, shopProductMaster, GetShopProductMasterById)                \
    X(AchievementMaster, achievementMaster, GetAchievementMasterById)                \
    X(LoginBonusMaster, loginBonusMaster, GetLoginBonusMasterById)                   \
    X(ExchangeMaster, exchangeMaster, GetExchangeMasterById)                         \
    X(BgmMaster, bgmMaster, GetBgmMasterById)                                        \
    X(SuppressionEnemyMaster, suppressionEnemyMaster, GetSuppressionEnemyMasterById) \
    X(TitleMaster, titleMaster, GetTitleMasterById)

class MasterDataManager {
public:
    // The process-wide instance over the tables built into the binaries: created on first use, never
    // replaced. The tables are the same for every run and never change, so one instance serves all.
    static const MasterDataManager& Instance();

    // A manager over the given tables (tests and the data tool).
    explicit MasterDataManager(MasterTables tables);

    // For tests: Instance() answers with these tables until the current runtime ends; the next
    // runtime sees the built-in tables again. Game code never calls this.
    static void ReplaceForTesting(MasterTables tables);

    // The tutorial script. The manager keeps it apart from its 20 tables; the tutorial screen reads it.
    static const Master::TutorialMaster& TutorialScript();
    MasterDataManager(const MasterDataManager&) = delete;
    MasterDataManager& operator=(const MasterDataManager&) = delete;

    // Whole tables, in the manager's order. Names are qualified: inside this class the bare names are
    // the accessors.
    const Master::BattleCharaMaster& BattleCharaMaster() const { return tables_.battleCharaMaster; }
    const Master::SupportCharaMaster& SupportCharaMaster() const { return tables_.supportCharaMaster; }
    const Master::EnemyMaster& EnemyMaster() const { return tables_.enemyMaster; }
    const Master::EnemyEncountMaster& EnemyEncountMaster() const { return tables_.enemyEncountMaster; }
    const Master::EnemyLvMaster& EnemyLvMaster() const { return tables_.enemyLvMaster; }
    const Master::CharaExpMaster& CharaExpMaster() const { return tables_.charaExpMaster; }
    const Master::ItemMaster& ItemMaster() const { return tables_.itemMaster; }
    const Master::AchievementMaster& AchievementMaster() const { return tables_.achievementMaster; }
    const Master::ExpeditionPlaceMaster& ExpeditionPlaceMaster() const { return tables_.expeditionPlaceMaster; }
    const Master::ExpeditionItemMaster& ExpeditionItemMaster() const { return tables_.expeditionItemMaster; }
    const Master::GachaMaster& GachaMaster() const { return tables_.gachaMaster; }
    const Master::ShopProductMaster& ShopProductMaster() const { return tables_.shopProductMaster; }
    const Master::LoginBonusMaster& LoginBonusMaster() const { return tables_.loginBonusMaster; }
    const Master::ExchangeMaster& ExchangeMaster() const { return tables_.exchangeMaster; }
    const Master::BgmMaster& BgmMaster() const { return tables_.bgmMaster; }
    const Master::ProtectionJewelMaster& ProtectionJewelMaster() const { return tables_.protectionJewelMaster; }
    const Master::SuppressionEnemyMaster& SuppressionEnemyMaster() const { return tables_.suppressionEnemyMaster; }
    const Master::SuppressionItemMaster& SuppressionItemMaster() const { return tables_.suppressionItemMaster; }
    const Master::FieldMaster& FieldMaster() const { return tables_.fieldMaster; }
    const Master::TitleMaster& TitleMaster() const { return tables_.titleMaster; }

    // The first row in stored order whose id matches, or nullptr.
#define VELMORA_MASTER_ID_LOOKUP_DECL_(Type, member, Lookup) const Master::Type::Param* Lookup(int id) const;
    VELMORA_MASTER_ID_LOOKUPS(VELMORA_MASTER_ID_LOOKUP_DECL_)
#undef VELMORA_MASTER_ID_LOOKUP_DECL_

    // True when a support character evolves into this battle character.
    bool IsEvolveBattleChara(int battleCharaId) const;

    // The ladder row of a position, wrapping past the last one: with N rows, N+k gives row k, 2N gives
    // row N. nullptr for positions below 1 and for an empty ladder.
    const Master::EnemyEncountMaster::Param* GetEnemyEncountMasterById(int id) const;

    // The level band: the last row in stored order with minLv <= lv, or nullptr.
    const Master::EnemyLvMaster::Param* GetEnemyLvMasterByEnemyLv(int lv) const;

    // The cost band: the first row in stored order with maxLv >= lv, or nullptr.
    const Master::CharaExpMaster::Param* GetCharaExpMasterByCharaLv(int lv) const;

    // The rows of a track, by ascending lv; rows of equal lv keep their stored order.
    std::vector<const Master::ProtectionJewelMaster::Param*> GetProtectionJewelMasterListByType(int typeId) const;

    // The reward rows of a suppression boss, in stored order.
    std::vector<const Master::SuppressionItemMaster::Param*> GetSuppressionItemMasterListById(int id) const;

private:
    template <class Table>
    using IdIndex = std::unordered_map<int, const typename Table::Param*>;

    MasterTables tables_;
#define VELMORA_MASTER_ID_INDEX_(Type, member, Lookup) IdIndex<Master::Type> member##ById_;
    VELMORA_MASTER_ID_LOOKUPS(VELMORA_MASTER_ID_INDEX_)
#undef VELMORA_MASTER_ID_INDEX_
    IdIndex<Master::EnemyEncountMaster> ladderById_;
    std::unordered_set<int> evolveTargets_;
    bool enemyLvAscending_ = false;   // strictly ascending minLv: the band is found by binary search
    bool charaExpAscending_ = false;  // strictly ascending maxLv: likewise
    std::unordered_map<int, std::vector<const Master::ProtectionJewelMaster::Param*>> protectionByType_;
    std::unordered_map<int, std::vector<const Master::SuppressionItemMaster::Param*>> suppressionItemsById_;
};

}  // namespace Velmora::Master
