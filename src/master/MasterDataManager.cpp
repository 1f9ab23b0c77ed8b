/*
 * Answers row lookups from indexes that the constructor builds over its own copy of the tables.
 * The indexes hold plain pointers into those tables, so the tables must stay unchanged for as long
 * as the manager lives. Callers reach a manager through one access point, which prefers a test's
 * replacement and otherwise falls back to a lazily created built-in one.
 */
#include "master/MasterDataManager.h"

#include <algorithm>
#include <memory>

#include "master/MasterDataLoader.h"
#include "platform/Runtime.h"

namespace Velmora::Master {
namespace {

// The index stores addresses of elements in the table's row vector. Adding, removing or reordering
// rows afterwards would leave them dangling or pointing at other rows.
template <class Table>
void BuildIdIndex(const Table& table, std::unordered_map<int, const typename Table::Param*>& index) {
    index.reserve(table.param.size());
    // emplace keeps the first row of an id, as the stored-order scan would find it.
    for (const auto& row : table.param) index.emplace(row.Id(), &row);
}

template <class Index>
auto FindById(const Index& index, int id) -> typename Index::mapped_type {
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

// Looks for a neighbouring pair that fails to rise. Equal keys count as a failure, so 1, 5, 5 is
// rejected, while an empty or one-row table passes.
template <class Rows, class Key>
bool StrictlyAscending(const Rows& rows, Key key) {
    return std::adjacent_find(rows.begin(), rows.end(),
                              [&](const auto& a, const auto& b) { return key(a) >= key(b); }) == rows.end();
}

// Tables a test put in place, owned by its runtime: they go when the runtime goes, and with them
// the pointer that Instance() answers with. Only one runtime exists at a time.
const MasterDataManager* replacedManager = nullptr;

struct TestingTables {
    std::unique_ptr<MasterDataManager> manager;
    // Clears the shared pointer only if it still refers to this slot's manager, so that Instance()
    // cannot hand out a destroyed one.
    ~TestingTables() {
        if (replacedManager == manager.get()) replacedManager = nullptr;
    }
};

const MasterDataManager& BuiltinManager() {
    // The constructor takes its tables by value, so this manager indexes its own copy and not the
    // loader's static tables.
    static const MasterDataManager instance(MasterDataLoader::Builtin());
    return instance;
}

}  // namespace

const MasterDataManager& MasterDataManager::Instance() {
    // Called on every row look-up: one pointer test, no search and nothing created.
    if (replacedManager != nullptr) return *replacedManager;
    return BuiltinManager();
}

void MasterDataManager::ReplaceForTesting(MasterTables tables) {
    TestingTables& slot = Velmora::Runtime::Current().Singleton<TestingTables>();
    // Assigning here destroys any manager the slot held before, and every row pointer taken from
    // that manager becomes invalid with it.
    slot.manager = std::make_unique<MasterDataManager>(std::move(tables));
    replacedManager = slot.manager.get();
}

const TutorialMaster& MasterDataManager::TutorialScript() { return Instance().tables_.tutorialMaster; }

// The tables are moved into the member first and indexed only there, because the indexes must
// point at the rows in their final place.
MasterDataManager::MasterDataManager(MasterTables tables) : tables_(std::move(tables)) {
#define VELMORA_MASTER_BUILD_INDEX_(Type, member, Lookup) BuildIdIndex(tables_.member, member##ById_);
    VELMORA_MASTER_ID_LOOKUPS(VELMORA_MASTER_BUILD_INDEX_)
#undef VELMORA_MASTER_BUILD_INDEX_
    BuildIdIndex(tables_.enemyEncountMaster, ladderById_);

    for (const auto& row : tables_.supportCharaMaster.param) evolveTargets_.insert(row.EvolveToCharaId());

    enemyLvAscending_ = StrictlyAscending(tables_.enemyLvMaster.param, [](const auto& r) { return r.MinLv(); });
    charaExpAscending_ = StrictlyAscending(tables_.charaExpMaster.param, [](const auto& r) { return r.MaxLv(); });

    for (const auto& row : tables_.protectionJewelMaster.param) protectionByType_[row.TypeId()].push_back(&row);
    // Only the row pointers are sorted, so the table itself keeps its stored order.
    for (auto& [type, rows] : protectionByType_) {
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Lv() < b->Lv(); });
    }
    for (const auto& row : tables_.suppressionItemMaster.param) suppressionItemsById_[row.Id()].push_back(&row);
}

#define VELMORA_MASTER_ID_LOOKUP_DEF_(Type, member, Lookup) \
    const Master::Type::Param* MasterDataManager::Lookup(int id) const { return FindById(member##ById_, id); }
VELMORA_MASTER_ID_LOOKUPS(VELMORA_MASTER_ID_LOOKUP_DEF_)
#undef VELMORA_MASTER_ID_LOOKUP_DEF_

bool MasterDataManager::IsEvolveBattleChara(int battleCharaId) const { return evolveTargets_.contains(battleCharaId); }

const EnemyEncountMaster::Param* MasterDataManager::GetEnemyEncountMasterById(int id) const {
    const int count = static_cast<int>(tables_.enemyEncountMaster.param.size());
    if (count == 0 || id < 1) return nullptr;
    // Positions 1..N stand as they are; past N the ladder starts over at 1. (A plain id % N would
    // send every multiple of N above N to id 0, which no row has.)
    const int position = (id - 1) % count + 1;
    // The wrapped position is looked up as an id, not as a row index. With 10 rows, 20 becomes 19
    // % 10 + 1 = 10 and 21 becomes 1; if no row has that id, the answer is nullptr.
    return FindById(ladderById_, position);
}

const EnemyLvMaster::Param* MasterDataManager::GetEnemyLvMasterByEnemyLv(int lv) const {
    const auto& rows = tables_.enemyLvMaster.param;
    if (enemyLvAscending_) {
        // Finds the first band that starts above the level; the one before it is the answer. With
        // minLv 1, 10, 20, level 15 stops at 20 and steps back to 10, while level 0 stops at the
        // first row and has no band.
        const auto it = std::upper_bound(rows.begin(), rows.end(), lv,
                                         [](int level, const auto& row) { return level < row.MinLv(); });
        return it == rows.begin() ? nullptr : &*std::prev(it);
    }
    // Unsorted rows cannot be searched by halves, so this scans from the end to find the last
    // match in stored order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->MinLv() <= lv) return &*it;
    }
    return nullptr;
}

const CharaExpMaster::Param* MasterDataManager::GetCharaExpMasterByCharaLv(int lv) const {
    const auto& rows = tables_.charaExpMaster.param;
    if (charaExpAscending_) {
        // With maxLv 10 and 20, level 10 still falls in the first band, 11 in the second, and 21
        // is past the end and gives nullptr.
        const auto it = std::lower_bound(rows.begin(), rows.end(), lv,
                                         [](const auto& row, int level) { return row.MaxLv() < level; });
        return it == rows.end() ? nullptr : &*it;
    }
    for (const auto& row : rows) {
        if (row.MaxLv() >= lv) return &row;
    }
    return nullptr;
}

std::vector<const ProtectionJewelMaster::Param*> MasterDataManager::GetProtectionJewelMasterListByType(
    int typeId) const {
    // An unknown type gives an empty list. The caller gets a copy of the pointer list, so changing
    // it leaves the index alone.
    const auto it = protectionByType_.find(typeId);
    return it == protectionByType_.end() ? std::vector<const ProtectionJewelMaster::Param*>{} : it->second;
}

std::vector<const SuppressionItemMaster::Param*> MasterDataManager::GetSuppressionItemMasterListById(int id) const {
    const auto it = suppressionItemsById_.find(id);
    return it == suppressionItemsById_.end() ? std::vector<const SuppressionItemMaster::Param*>{} : it->second;
}

}  // namespace Velmora::Master
