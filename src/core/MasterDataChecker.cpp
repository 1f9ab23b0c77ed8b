/*
 * Checks the loaded master tables against one another and against the limits the game's rules
 * name, and returns one sentence for each problem. A Checker first gathers the id sets of the
 * tables that others refer to, then goes through the tables one check after another. The checks
 * read the tables through a shared reference and append to one shared list, so a bad row is
 * reported and the work goes on; a few checks stop early where further messages would only repeat
 * the first. No check uses the outcome of another, so their order decides just the order of the
 * messages. An empty result means that none of them objected.
 */
#include "core/MasterDataChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/Define.h"

namespace Velmora::Master {
namespace {

using CommonLibrary::Define;

// Ids and limits the game's rules name. Items 1, 2 and 3 are gold, pooled experience and crystals.
constexpr std::array kFixedItemIds = {1,
                                      2,
                                      3,
                                      Define::EVOLUTION_ITEM_ID,
                                      Define::MAX_LIMITBREAK_BONUS_ITEM_ID,
                                      Define::SELECTABLE_GACHATICKET_ITEM_ID,
                                      Define::REVIVE_ITEM_ID,
                                      Define::SKILL_RECOVER_ITEM_ID,
                                      Define::LOW_SKILL_RECOVER_ITEM_ID};
// 1 and 2 are a new player's, 3 the first summon of the tutorial.
constexpr std::array kFixedBattleCharaIds = {1, 2, 3, Define::COPY_SHOT_SPELLCARD_CHARA_ID,
                                             Define::CRITICAL_PERCENT_SPECIAL_CHARA_ID};
// CheckGacha judges a new player's pool by this list, and its message spells out the same two ids.
// Both have to follow when the starting characters change, or the check would judge the wrong
// pool.
constexpr std::array kStartingBattleCharaIds = {1, 2};  // owned by a new player
constexpr int kCopyCharaId = Define::COPY_SHOT_SPELLCARD_CHARA_ID;
constexpr int kDefaultFieldId = 1;
constexpr int kDefaultTitleId = 1;  // a fresh settings record's title 0 reads as 1
// The highest level cap of either kind of character.
constexpr int kMaxCharaLv =
    std::max(Define::GetBattleCharaLimitBreakCountMaxLv(Define::MAX_BATTLECHARA_LIMITBREAK_COUNT),
             Define::GetSupportCharaLimitBreakCountMaxLv(Define::MAX_SUPPORTCHARA_LIMITBREAK_COUNT));
constexpr int kMaxProtectionLv = Define::MAX_PROTECTION_LV;
// A revived battle character pays this many times the level-up cost.
constexpr int kReviveExpRate = static_cast<int>(Define::REVIVE_REQUIRED_EXP_RATE);
constexpr int kCommonRarityLimit = 4;  // expedition fixed slots draw items of rarity below this
// Inclusive, unlike the limit above: rarity 5 still passes and 6 is reported, while
// kCommonRarityLimit itself no longer counts as common.
constexpr int kMaxExpeditionRarity = 5;

// A command that is not in this list is reported and its parameters are not looked at. A new
// tutorial command therefore needs an entry here and, if it takes a parameter, a test in
// CheckTutorial.
constexpr std::array<std::string_view, 6> kTutorialCommands = {"message", "moveScene", "waitForClick",
                                                               "event",   "hide",      "tapAreaColor"};
// The names a moveScene row may give as its first parameter. A scene added to Define has to be
// added here too, or tutorial rows that lead to it are reported.
constexpr std::array kSceneNames = {Define::SCENE_NAME_TITLE,
                                    Define::SCENE_NAME_BATTLE,
                                    Define::SCENE_NAME_BATTLEUI,
                                    Define::SCENE_NAME_CHARAINFO,
                                    Define::SCENE_NAME_CHARALIST,
                                    Define::SCENE_NAME_EXPEDITIONINFO,
                                    Define::SCENE_NAME_EXPEDITIONLIST,
                                    Define::SCENE_NAME_GACHA,
                                    Define::SCENE_NAME_ITEMINFO,
                                    Define::SCENE_NAME_ITEMLIST,
                                    Define::SCENE_NAME_SHOP,
                                    Define::SCENE_NAME_EXCHANGE,
                                    Define::SCENE_NAME_SUPPRESSIONLIST,
                                    Define::SCENE_NAME_SUPPRESSIONREADY,
                                    Define::SCENE_NAME_TUTORIALSTART};
// The events the battle sends, in the order it sends them.
constexpr std::array<std::string_view, 6> kBattleEvents = {"FirstBattle",   "SecondBattle", "SixthBattle",
                                                           "SeventhBattle", "TenthBattle",  "BossBeated"};
// Events with no fixed place in the course of the battles. The script may wait for them at any
// point, so CheckTutorial tests their names but not their order.
constexpr std::array<std::string_view, 4> kOtherEvents = {"LvUpDone", "ShotDone", "SpellCardDone",
                                                          "AchievementObtained"};

// The value may be of another type than the elements as long as the two compare with ==, which
// lets a std::string be looked up among string_views without building a new string.
template <class Container, class T>
bool Contains(const Container& c, const T& v) {
    return std::find(std::begin(c), std::end(c), v) != std::end(c);
}

// Repeated ids collapse into one entry, so the set can be smaller than the table. That is enough
// for asking whether an id exists; the repeats themselves are found by UniqueIds.
template <class Table>
std::unordered_set<int> IdsOf(const Table& table) {
    std::unordered_set<int> ids;
    for (const auto& row : table.param) ids.insert(row.Id());
    return ids;
}

// Made for a single run: it holds the tables by reference, so they must outlive it, and Run hands
// its list of problems away at the end.
class Checker {
public:
    // The id sets are built once here, so that each reference test is a hash lookup and not a scan
    // of the table. They are snapshots: the tables must not change between construction and the
    // end of Run.
    explicit Checker(const MasterTables& tables)
        : t_(tables),
          items_(IdsOf(tables.itemMaster)),
          battleCharas_(IdsOf(tables.battleCharaMaster)),
          supportCharas_(IdsOf(tables.supportCharaMaster)),
          enemies_(IdsOf(tables.enemyMaster)),
          places_(IdsOf(tables.expeditionPlaceMaster)),
          bgms_(IdsOf(tables.bgmMaster)),
          bosses_(IdsOf(tables.suppressionEnemyMaster)),
          achievements_(IdsOf(tables.achievementMaster)) {}

    std::vector<std::string> Run() {
        CheckUniqueIds();
        CheckFixedIds();
        CheckBattleCharas();
        CheckProtectionJewels();
        CheckSupportCharas();
        CheckEnemies();
        CheckLadder();
        CheckEnemyLevels();
        CheckCharaExp();
        CheckItems();
        CheckGacha();
        CheckShopAndExchange();
        CheckExpeditions();
        CheckLoginBonus();
        CheckAchievements();
        CheckSuppression();
        CheckFieldsTitlesMusic();
        CheckTutorial();
        // A member is not moved by a plain return, so without std::move the whole list would be
        // copied. The checker is not to be used after this.
        return std::move(problems_);
    }

private:
    // fmt::format_string is checked against the arguments when compiling, so a message whose
    // placeholders do not fit its values does not build.
    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args) {
        problems_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // "BattleCharaMaster row 3 (id 14)"; rows are counted from 1 in stored order.
    template <class Table>
    static std::string Where(const Table&, std::size_t index, const typename Table::Param& row) {
        // Not all row types have an Id(). The requires test picks the branch per table when
        // compiling, and the other branch is discarded, so a row type without Id() still builds.
        // The table argument serves only to let Table, and with it kName, be deduced.
        if constexpr (requires { row.Id(); }) {
            return fmt::format("{} row {} (id {})", Table::kName, index + 1, row.Id());
        } else {
            return fmt::format("{} row {}", Table::kName, index + 1);
        }
    }

    // Both ends belong to the range: with 0..12, the value 12 passes and 13 is reported. `kind` is
    // only wording for the message and has no part in the test.
    void Range(const std::string& where, std::string_view field, int value, int min, int max, std::string_view kind) {
        if (value < min || value > max)
            Problem("{}: {} {} is outside {} ({}..{})", where, field, value, kind, min, max);
    }
    // Zero passes, so a quantity or price of 0 is accepted wherever this is used.
    void NotNegative(const std::string& where, std::string_view field, int value) {
        if (value < 0) Problem("{}: {} {} is negative", where, field, value);
    }
    // Written as !(value > 0) and not as value <= 0 so that a NaN is reported as well: every
    // ordered comparison with NaN is false, and the second form would let it through.
    void Positive(const std::string& where, std::string_view field, float value) {
        if (!(value > 0)) Problem("{}: {} {} must be above 0", where, field, value);
    }
    void NotEmpty(const std::string& where, std::string_view field, const std::string& value) {
        if (value.empty()) Problem("{}: {} is empty", where, field);
    }
    // Id 0 gets no special treatment and must be in the set like any other. Where 0 stands for
    // "none", as with triggerId or a title's bgmId, the caller has to test for it before calling.
    void Ref(const std::string& where, std::string_view field, int id, const std::unordered_set<int>& ids,
             std::string_view table) {
        if (!ids.contains(id)) Problem("{}: {} {} is not in {}", where, field, id, table);
    }
    void Item(const std::string& where, std::string_view field, int id) { Ref(where, field, id, items_, "ItemMaster"); }

    // A (ProductType, id) pair: 1 item, 2 battle character, 3 support character.
    void Product(const std::string& where, std::string_view typeField, int type, std::string_view idField, int id) {
        // The type decides which table the id is looked up in. With a type outside 1..3 there is
        // no table to ask, so only the type is reported and the id is left unjudged.
        switch (type) {
            case 1:
                Item(where, idField, id);
                break;
            case 2:
                Ref(where, idField, id, battleCharas_, "BattleCharaMaster");
                break;
            case 3:
                Ref(where, idField, id, supportCharas_, "SupportCharaMaster");
                break;
            default:
                Problem("{}: {} {} is outside ProductType (1..3)", where, typeField, type);
        }
    }

    template <class Table>
    void UniqueIds(const Table& table) {
        std::unordered_map<int, std::size_t> first;
        for (std::size_t i = 0; i < table.param.size(); ++i) {
            const int id = table.param[i].Id();
            // emplace leaves an existing entry alone, so `first` keeps the earliest row of each id
            // and later repeats are all reported against that one. Ids 7, 9, 7, 7 give two
            // messages: rows 1 and 3, then rows 1 and 4.
            const auto [it, inserted] = first.emplace(id, i);
            if (!inserted) {
                Problem("{}: id {} appears in rows {} and {}; lookups only ever find row {}", Table::kName, id,
                        it->second + 1, i + 1, it->second + 1);
            }
        }
    }

    // Not every table belongs here. The enemy ladder has a stricter test of its own in
    // CheckLadder, protection jewels are told apart by track and level together, and the ids in
    // SuppressionItemMaster name a boss, so several reward rows may share one.
    void CheckUniqueIds() {
        UniqueIds(t_.battleCharaMaster);
        UniqueIds(t_.supportCharaMaster);
        UniqueIds(t_.enemyMaster);
        UniqueIds(t_.itemMaster);
        UniqueIds(t_.achievementMaster);
        UniqueIds(t_.expeditionPlaceMaster);
        UniqueIds(t_.gachaMaster);
        UniqueIds(t_.shopProductMaster);
        UniqueIds(t_.loginBonusMaster);
        UniqueIds(t_.exchangeMaster);
        UniqueIds(t_.bgmMaster);
        UniqueIds(t_.suppressionEnemyMaster);
        UniqueIds(t_.fieldMaster);
        UniqueIds(t_.titleMaster);
    }

    // These ids are named by constants in the code and not necessarily by a row of another table,
    // so the reference checks alone would not notice that one of them is gone.
    void CheckFixedIds() {
        for (const int id : kFixedItemIds) {
            if (!items_.contains(id)) Problem("ItemMaster: the fixed item id {} is missing", id);
        }
        for (const int id : kFixedBattleCharaIds) {
            if (!battleCharas_.contains(id))
                Problem("BattleCharaMaster: the fixed battle character id {} is missing", id);
        }
    }

    void CheckBattleCharas() {
        const auto& rows = t_.battleCharaMaster.param;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.battleCharaMaster, i, r);
            NotEmpty(w, "name", r.Name());
            NotEmpty(w, "shortName", r.ShortName());
            NotEmpty(w, "resourceName", r.ResourceName());
            Range(w, "species", r.Species(), 1, 6, "SpeciesType");
            Range(w, "attack1Effect", r.Attack1Effect(), 0, 12, "AttackEffectType");
            Range(w, "attack2Effect", r.Attack2Effect(), 0, 12, "AttackEffectType");
            Range(w, "attack3Effect", r.Attack3Effect(), 0, 12, "AttackEffectType");
            Item(w, "belongingsId", r.BelongingsId());
            Item(w, "releaseSealItemId", r.ReleaseSealItemId());
            NotNegative(w, "initReleaseSealItemQuantity", r.InitReleaseSealItemQuantity());
            // Two attendant slots with three items each. The order matters: the field names in the
            // messages are worked out from the position in this array, so a pair moved elsewhere
            // would be reported under the wrong name.
            const std::array<std::pair<int, int>, 6> slotPairs = {{
                {r.Attendant1ReleaseItemId1(), r.Attendant1ReleaseItem1Quantity()},
                {r.Attendant1ReleaseItemId2(), r.Attendant1ReleaseItem2Quantity()},
                {r.Attendant1ReleaseItemId3(), r.Attendant1ReleaseItem3Quantity()},
                {r.Attendant2ReleaseItemId1(), r.Attendant2ReleaseItem1Quantity()},
                {r.Attendant2ReleaseItemId2(), r.Attendant2ReleaseItem2Quantity()},
                {r.Attendant2ReleaseItemId3(), r.Attendant2ReleaseItem3Quantity()},
            }};
            // p / 3 gives the slot and p % 3 the item within it, both counted from 0. For p = 4
            // that is 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2, hence attendant2ReleaseItemId2. All six ids
            // must exist in ItemMaster, even where the quantity is 0.
            for (std::size_t p = 0; p < slotPairs.size(); ++p) {
                const std::string field = fmt::format("attendant{}ReleaseItemId{}", p / 3 + 1, p % 3 + 1);
                Item(w, field, slotPairs[p].first);
                NotNegative(w, fmt::format("attendant{}ReleaseItem{}Quantity", p / 3 + 1, p % 3 + 1),
                            slotPairs[p].second);
            }
            // An empty list is accepted; only the places that are listed have to exist.
            for (const int place : r.ExpeditionAdvIds()) {
                Ref(w, "expeditionAdvIds", place, places_, "ExpeditionPlaceMaster");
            }
            // The other characters' skill names are not searched for a placeholder. In the
            // messages the doubled braces are fmt's escape and print as {0}, while find looks for
            // the three characters as they stand.
            if (r.Id() == kCopyCharaId) {
                // The copy character's skill names are formats filled with its partner's skill names.
                if (r.Attack2Name().find("{0}") == std::string::npos) Problem("{}: attack2Name has no {{0}}", w);
                if (r.Attack3Name().find("{0}") == std::string::npos) Problem("{}: attack3Name has no {{0}}", w);
            }
        }
    }

    // Works in two passes: the first judges each row by itself and collects the levels of each
    // track, the second asks whether the tracks that battle characters use are complete. A track
    // no character uses may have gaps without being reported.
    void CheckProtectionJewels() {
        const auto& rows = t_.protectionJewelMaster.param;
        std::map<int, std::vector<int>> levelsByType;
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.protectionJewelMaster, i, r);
            Range(w, "lv", r.Lv(), 1, kMaxProtectionLv, "protection level");
            Range(w, "effectId", r.EffectId(), 0, 11, "ProtectionJewelEffectType");
            const std::array<std::pair<int, int>, 6> pairs = {{{r.ItemId1(), r.ItemQuantity1()},
                                                               {r.ItemId2(), r.ItemQuantity2()},
                                                               {r.ItemId3(), r.ItemQuantity3()},
                                                               {r.ItemId4(), r.ItemQuantity4()},
                                                               {r.ItemId5(), r.ItemQuantity5()},
                                                               {r.ItemId6(), r.ItemQuantity6()}}};
            // All six item ids are required to exist, also those whose quantity is 0.
            for (std::size_t p = 0; p < pairs.size(); ++p) {
                Item(w, fmt::format("itemId{}", p + 1), pairs[p].first);
                NotNegative(w, fmt::format("itemQuantity{}", p + 1), pairs[p].second);
            }
            // The key is the pair of track and level, so the same level in two different tracks is
            // no repeat.
            if (!seen.emplace(r.TypeId(), r.Lv()).second) {
                Problem("{}: track {} has level {} more than once", w, r.TypeId(), r.Lv());
            }
            // A repeated level is added as well, which shifts the ones after it. Levels 1, 1, 2, 3
            // put a second 1 where level 2 belongs, so a track in use gets a message about its
            // level 2 on top of the one about the repeat.
            levelsByType[r.TypeId()].push_back(r.Lv());
        }

        std::set<int> typesInUse;
        for (const auto& c : t_.battleCharaMaster.param) typesInUse.insert(c.ProtectionType());
        for (const int type : typesInUse) {
            // For a track without rows, operator[] creates an empty list, so the loop below finds
            // nothing at position 0 and reports level 1 as missing.
            std::vector<int> levels = levelsByType[type];
            std::sort(levels.begin(), levels.end());
            // The items for the next level come from the row at the position of the current level, so
            // positions 0..9 must hold levels 1..10.
            for (int lv = 1; lv <= kMaxProtectionLv; ++lv) {
                const std::size_t pos = static_cast<std::size_t>(lv - 1);
                if (pos >= levels.size() || levels[pos] != lv) {
                    Problem(
                        "ProtectionJewelMaster: track {} (protectionType of a battle character) has no level {} "
                        "in its place; it needs levels 1..{}",
                        type, lv, kMaxProtectionLv);
                    // One gap moves all later levels out of place, so only the first is reported.
                    // With levels 1, 2, 4, 5 position 2 holds 4 instead of 3; without the break,
                    // levels 4 and up would be reported too, although they may be there.
                    break;
                }
            }
        }
    }

    void CheckSupportCharas() {
        const auto& rows = t_.supportCharaMaster.param;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.supportCharaMaster, i, r);
            NotEmpty(w, "name", r.Name());
            NotEmpty(w, "shortName", r.ShortName());
            NotEmpty(w, "resourceName", r.ResourceName());
            Range(w, "species", r.Species(), 1, 6, "SpeciesType");
            Range(w, "effect1", r.Effect1(), 1, 27, "SupportEffectType");
            Range(w, "effect1Target", r.Effect1Target(), 1, 6, "SupportEffectTargetType");
            Range(w, "effect2", r.Effect2(), 1, 27, "SupportEffectType");
            Range(w, "effect2Target", r.Effect2Target(), 1, 6, "SupportEffectTargetType");
            Item(w, "awakeningItemId", r.AwakeningItemId());
            NotNegative(w, "awakeningItemQuantity", r.AwakeningItemQuantity());
            // Zero and negative values count as "does not evolve" and are skipped. The target is a
            // battle character, so the id is looked up in that table and not among the support
            // characters.
            if (r.EvolveToCharaId() > 0)
                Ref(w, "evolveToCharaId", r.EvolveToCharaId(), battleCharas_, "BattleCharaMaster");
        }
    }

    void CheckEnemies() {
        const auto& rows = t_.enemyMaster.param;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.enemyMaster, i, r);
            NotEmpty(w, "name", r.Name());
            NotEmpty(w, "resourceName", r.ResourceName());
            Range(w, "species", r.Species(), 1, 6, "EnemySpeciesType");
            Range(w, "element", r.Element(), 0, 4, "EnemyElementType");
        }
    }

    // The ids must be exactly 1..N for N rows, in whatever order they are stored. One wrong id
    // therefore usually gives two messages: with ids 1, 2, 5 the count is 3, so 5 is outside 1..3
    // and 3 is missing.
    void CheckLadder() {
        const auto& rows = t_.enemyEncountMaster.param;
        if (rows.empty()) {
            Problem("EnemyEncountMaster: the ladder is empty");
            return;
        }
        const int count = static_cast<int>(rows.size());
        // One element more than there are rows, so that an id can serve as the index directly;
        // element 0 stays unused.
        std::vector<int> seen(rows.size() + 1, 0);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.enemyEncountMaster, i, r);
            Ref(w, "enemyId", r.EnemyId(), enemies_, "EnemyMaster");
            Positive(w, "scale", r.Scale());
            // The range test has to come first, because the branch after it uses the id as an
            // index into `seen`. That branch counts the row as it tests, and fires when the count
            // reaches exactly 2, so an id that occurs three times is still reported once.
            if (r.Id() < 1 || r.Id() > count) {
                Problem("{}: ladder id {} is outside 1..{} (the ids must run 1..N, N being the row count)", w, r.Id(),
                        count);
            } else if (++seen[static_cast<std::size_t>(r.Id())] == 2) {
                Problem("{}: ladder id {} appears more than once", w, r.Id());
            }
        }
        for (int id = 1; id <= count; ++id) {
            if (seen[static_cast<std::size_t>(id)] == 0)
                Problem("EnemyEncountMaster: ladder id {} is missing (gap in 1..{})", id, count);
        }
    }

    void CheckEnemyLevels() {
        const auto& rows = t_.enemyLvMaster.param;
        if (rows.empty()) {
            Problem("EnemyLvMaster: the table is empty; every enemy level from 1 needs a row");
            return;
        }
        // A first row that starts at 0 or below passes as well, since level 1 is then covered.
        // Reading front() relies on the return for an empty table just above.
        if (rows.front().MinLv() > 1) {
            Problem("EnemyLvMaster: the first row starts at level {}; levels below it have no row",
                    rows.front().MinLv());
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.enemyLvMaster, i, r);
            // Each row is compared with its direct predecessor, not with the highest level so far.
            // For 1, 10, 5, 20 only the row with 5 is reported, as 20 is again above 5. Equal
            // levels are reported too.
            if (i > 0 && r.MinLv() <= rows[i - 1].MinLv()) {
                Problem("{}: minLv {} does not rise above the previous row's {}", w, r.MinLv(), rows[i - 1].MinLv());
            }
            // Hit points of 0 are refused, while the rewards below may be 0.
            if (r.Hp() <= 0) Problem("{}: hp {} must be above 0", w, r.Hp());
            if (r.BossHp() <= 0) Problem("{}: bossHp {} must be above 0", w, r.BossHp());
            NotNegative(w, "exp", r.Exp());
            NotNegative(w, "gold", r.Gold());
            NotNegative(w, "bossExp", r.BossExp());
            NotNegative(w, "bossGold", r.BossGold());
        }
    }

    // First makes sure that the bands rise, then works out the cost of each level the way the game
    // does. An empty table needs no test of its own: the first loop does not run, and the second
    // finds no band for level 1.
    void CheckCharaExp() {
        const auto& rows = t_.charaExpMaster.param;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].MaxLv() <= rows[i - 1].MaxLv()) {
                Problem("{}: maxLv {} does not rise above the previous row's {}", Where(t_.charaExpMaster, i, rows[i]),
                        rows[i].MaxLv(), rows[i - 1].MaxLv());
            }
        }
        // Every level a character can level up from, with the band the game picks for it.
        bool battleReported = false;
        // Each kind of character has its own flag, so a fault in one does not hide a fault in the
        // other, and each is reported once, at the lowest level where it shows, not again for each
        // level above.
        bool supportReported = false;
        for (int lv = 1; lv <= kMaxCharaLv; ++lv) {
            // Takes the first band in stored order whose maxLv reaches the level, so maxLv is
            // inclusive: with bands up to 10 and 20, level 10 falls in the first and level 11 in
            // the second. This picks the narrowest band only when they rise, which the loop above
            // checks.
            const auto band = std::find_if(rows.begin(), rows.end(), [lv](const auto& r) { return r.MaxLv() >= lv; });
            if (band == rows.end()) {
                Problem("CharaExpMaster: no cost band covers level {}; bands must cover every level up to {}", lv,
                        kMaxCharaLv);
                // If no band reaches this level, none reaches a higher one, so going on would
                // repeat the same message up to the cap.
                return;
            }
            // The cost is a fixed part plus the level times a rate: 100 and a rate of 50 give 100
            // + 3 * 50 = 250 at level 3. The level is widened to 64 bits before the
            // multiplication; in int the product could overflow, and the comparison with the int
            // maximum below would come too late.
            const int64_t battle = int64_t{band->BattleCharaAddExp()} + int64_t{lv} * band->BattleCharaRate();
            const int64_t support = int64_t{band->SupportCharaAddExp()} + int64_t{lv} * band->SupportCharaRate();
            const std::string w = Where(t_.charaExpMaster, static_cast<std::size_t>(band - rows.begin()), *band);
            // The battle cost must still fit an int after the revival factor, so its limit is
            // lower than that of the support cost, which is compared without a factor.
            if (!battleReported && (battle <= 0 || battle * kReviveExpRate > std::numeric_limits<int>::max())) {
                Problem(
                    "{}: the battle character cost at level {} is {}; it must be above 0 and, times {} for a "
                    "revived character, fit an int",
                    w, lv, battle, kReviveExpRate);
                battleReported = true;
            }
            if (!supportReported && (support <= 0 || support > std::numeric_limits<int>::max())) {
                Problem("{}: the support character cost at level {} is {}; it must be above 0 and fit an int", w, lv,
                        support);
                supportReported = true;
            }
        }
    }

    void CheckItems() {
        const auto& rows = t_.itemMaster.param;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string w = Where(t_.itemMaster, i, rows[i]);
            NotEmpty(w, "name", rows[i].Name());
            NotEmpty(w, "resourceName", rows[i].ResourceName());
        }
    }

    void CheckGacha() {
        const auto& rows = t_.gachaMaster.param;
        bool drawableForNewPlayer = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.gachaMaster, i, r);
            if (r.CharaType() == 1) {
                Ref(w, "charaId", r.CharaId(), battleCharas_, "BattleCharaMaster");
            } else if (r.CharaType() == 2) {
                Ref(w, "charaId", r.CharaId(), supportCharas_, "SupportCharaMaster");
            } else {
                Problem("{}: charaType {} is outside CharaType (1..2)", w, r.CharaType());
            }
            // A new player owns battle characters 1 and 2 and no support character.
            const bool owned = r.CharaType() == 1 && Contains(kStartingBattleCharaIds, r.CharaId());
            // One such row is enough. An IfYouHave row (appearanceType 2) counts only for a
            // character owned from the start: with a weight of 10 it counts for battle character
            // 2, but not for 3 nor for a support character. Rows with a weight of 0 are ignored
            // here without being reported.
            if (r.Weight() > 0 && (r.AppearanceType() == 1 || (r.AppearanceType() == 2 && owned))) {
                drawableForNewPlayer = true;
            }
        }
        if (!drawableForNewPlayer) {
            Problem(
                "GachaMaster: a new player's summoning pool is empty (no row with weight above 0 that is Always, "
                "or IfYouHave for battle character 1 or 2)");
        }
    }

    void CheckShopAndExchange() {
        const auto& shop = t_.shopProductMaster.param;
        for (std::size_t i = 0; i < shop.size(); ++i) {
            const auto& r = shop[i];
            const std::string w = Where(t_.shopProductMaster, i, r);
            Product(w, "productType", r.ProductType(), "productId", r.ProductId());
            NotNegative(w, "quantity", r.Quantity());
            NotNegative(w, "price", r.Price());
        }
        const auto& exchange = t_.exchangeMaster.param;
        for (std::size_t i = 0; i < exchange.size(); ++i) {
            const auto& r = exchange[i];
            const std::string w = Where(t_.exchangeMaster, i, r);
            // The price of an exchange is an item in each case, so it has no type field, while
            // what is received can also be a character and goes through Product.
            Item(w, "requiredItemId", r.RequiredItemId());
            NotNegative(w, "requiredQuantity", r.RequiredQuantity());
            Product(w, "productType", r.ProductType(), "productId", r.ProductId());
            NotNegative(w, "quantity", r.Quantity());
        }
    }

    void CheckExpeditions() {
        const auto& places = t_.expeditionPlaceMaster.param;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const std::string w = Where(t_.expeditionPlaceMaster, i, places[i]);
            NotEmpty(w, "name", places[i].Name());
            NotEmpty(w, "resourceName", places[i].ResourceName());
            if (places[i].ExpeditionTime() <= 0)
                Problem("{}: expeditionTime {} must be above 0", w, places[i].ExpeditionTime());
        }
        const auto& rows = t_.expeditionItemMaster.param;
        std::map<int, int> commonRows;
        // Summed in 64 bits, so that many large percents cannot wrap round to a value that looks
        // like no weight.
        std::map<int, int64_t> commonWeight;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.expeditionItemMaster, i, r);
            Ref(w, "placeId", r.PlaceId(), places_, "ExpeditionPlaceMaster");
            Item(w, "itemId", r.ItemId());
            NotNegative(w, "percent", r.Percent());
            NotNegative(w, "maxQuantity", r.MaxQuantity());
            // Null when the id is unknown. The Item check above has already reported that, so both
            // rarity tests below merely skip the row.
            const auto* item = FindItem(r.ItemId());
            // The best result draws items up to this rarity; rarer ones are never found.
            if (item && item->Rarity() > kMaxExpeditionRarity) {
                Problem("{}: item {} has rarity {}; expeditions never find items above rarity {}", w, r.ItemId(),
                        item->Rarity(), kMaxExpeditionRarity);
            }
            // Rarity 3 still counts as common and 4 does not. Both maps are filled together, so a
            // place found in commonRows has its entry in commonWeight as well.
            if (item && item->Rarity() < kCommonRarityLimit) {
                ++commonRows[r.PlaceId()];
                commonWeight[r.PlaceId()] += r.Percent();
            }
        }
        // The fixed slots draw by weight among a place's common rows; rows with no weight leave nothing
        // to draw from.
        for (const auto& [place, n] : commonRows) {
            // A place without common rows is not in the map and gets no message. Percents of 0, 0
            // and 0 are reported; 0, 0 and 5 are not, since one row can then be drawn.
            if (commonWeight[place] <= 0) {
                Problem(
                    "ExpeditionItemMaster: place {} has {} item rows of rarity below {} but their percents add up "
                    "to 0",
                    place, n, kCommonRarityLimit);
            }
        }
    }

    // Needed because items_ holds only ids and not the rarity. It scans the table and returns the
    // first match, as a pointer into the tables that is valid as long as they are unchanged.
    const ItemMaster::Param* FindItem(int id) const {
        for (const auto& item : t_.itemMaster.param) {
            if (item.Id() == id) return &item;
        }
        return nullptr;
    }

    void CheckLoginBonus() {
        const auto& rows = t_.loginBonusMaster.param;
        if (rows.empty()) Problem("LoginBonusMaster: the calendar is empty");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.loginBonusMaster, i, r);
            Product(w, "bonusType", r.BonusType(), "bonusId", r.BonusId());
            NotNegative(w, "quantity", r.Quantity());
        }
    }

    void CheckAchievements() {
        const auto& rows = t_.achievementMaster.param;
        std::unordered_map<int, int> triggerOf;
        std::unordered_set<int> unlockedBgms;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.achievementMaster, i, r);
            // Filled for all rows before the chains are followed further down, because a
            // prerequisite may be stored after the achievement that names it. For a repeated id
            // the first row wins.
            triggerOf.emplace(r.Id(), r.TriggerId());
            NotEmpty(w, "name", r.Name());
            // A triggerId of 0 means no prerequisite. It also ends the walk along a chain below.
            if (r.TriggerId() != 0) Ref(w, "triggerId", r.TriggerId(), achievements_, "AchievementMaster");
            Range(w, "conditionId", r.ConditionId(), 1, 17, "AchievementConditionType");
            if (r.SubConditionValue() != 0) {
                // What the value refers to depends on the condition: a battle character for 2, 13
                // and 14, a support character for 3, a boss for 16. For the other conditions it is
                // not looked up, and a value of 0 is skipped for all of them.
                switch (r.ConditionId()) {
                    case 2:
                    case 13:
                    case 14:
                        Ref(w, "subConditionValue", r.SubConditionValue(), battleCharas_, "BattleCharaMaster");
                        break;
                    case 3:
                        Ref(w, "subConditionValue", r.SubConditionValue(), supportCharas_, "SupportCharaMaster");
                        break;
                    case 16:
                        Ref(w, "subConditionValue", r.SubConditionValue(), bosses_, "SuppressionEnemyMaster");
                        break;
                    default:
                        break;
                }
            }
            switch (r.RewardType()) {
                case 1:
                    Item(w, "rewardId", r.RewardId());
                    NotNegative(w, "rewardQuantity", r.RewardQuantity());
                    break;
                case 2:
                    Ref(w, "rewardId", r.RewardId(), battleCharas_, "BattleCharaMaster");
                    break;
                case 3:
                    Ref(w, "rewardId", r.RewardId(), supportCharas_, "SupportCharaMaster");
                    break;
                case 4:
                    Ref(w, "rewardId", r.RewardId(), bgms_, "BgmMaster");
                    // Collected here for the last loop, which must know the rewards of all
                    // achievements before it can say that nothing unlocks a track.
                    unlockedBgms.insert(r.RewardId());
                    break;
                default:
                    Problem("{}: rewardType {} is outside RewardType (1..4)", w, r.RewardType());
            }
        }
        // A chain that loops back on itself can never start: none of its achievements is ever eligible.
        std::set<int> reported;
        for (const auto& r : rows) {
            std::set<int> path;
            int id = r.Id();
            // The walk ends at the start of a chain (0), at a prerequisite that has no row, which
            // the Ref check has already reported, or at an id already marked. As contains is
            // tested first, the lookup through operator[] does not add entries.
            while (id != 0 && triggerOf.contains(id) && !reported.contains(id)) {
                if (!path.insert(id).second) {
                    Problem("AchievementMaster: the prerequisite chain through id {} loops back on itself", id);
                    // Marks the whole path, not just the loop, so each loop gives one message.
                    // With 7 requiring 5, 5 requiring 6 and 6 requiring 5, a walk from 7 meets 5
                    // again and marks 5, 6 and 7. Later walks that start at or reach one of these
                    // stop there; 7 is no part of the loop but can't start either.
                    reported.insert(path.begin(), path.end());
                    break;
                }
                id = triggerOf[id];
            }
        }
        for (const auto& bgm : t_.bgmMaster.param) {
            if (bgm.Locked() && !unlockedBgms.contains(bgm.Id())) {
                Problem("BgmMaster: track {} is locked and no achievement unlocks it", bgm.Id());
            }
        }
    }

    void CheckSuppression() {
        const auto& bosses = t_.suppressionEnemyMaster.param;
        for (std::size_t i = 0; i < bosses.size(); ++i) {
            const auto& r = bosses[i];
            const std::string w = Where(t_.suppressionEnemyMaster, i, r);
            Ref(w, "enemyId", r.EnemyId(), enemies_, "EnemyMaster");
            Positive(w, "scale", r.Scale());
            NotEmpty(w, "resourceName", r.ResourceName());
            if (r.Hp() <= 0) Problem("{}: hp {} must be above 0", w, r.Hp());
            if (r.TimeLimit() <= 0) Problem("{}: timeLimit {} must be above 0", w, r.TimeLimit());
            NotNegative(w, "coolTime", r.CoolTime());
            Range(w, "gimmickId1", r.GimmickId1(), 0, 1, "SuppressionEnemyGimmickType");
            Range(w, "gimmickId2", r.GimmickId2(), 0, 1, "SuppressionEnemyGimmickType");
            // An empty list passes; only the entries that are there are tested.
            for (const int element : r.ValidElements()) {
                Range(w, "validElements", element, 0, 12, "AttackEffectType");
            }
            Range(w, "validSpecies", r.ValidSpecies(), 0, 6, "SpeciesType or 0");
        }
        const auto& rewards = t_.suppressionItemMaster.param;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const auto& r = rewards[i];
            const std::string w = Where(t_.suppressionItemMaster, i, r);
            // The id of a reward row is the id of its boss, so it is tested as a reference.
            // Repeats are allowed, and each percent is judged by itself, without adding up the
            // rows of one boss.
            Ref(w, "id", r.Id(), bosses_, "SuppressionEnemyMaster");
            Item(w, "itemId", r.ItemId());
            NotNegative(w, "quantity", r.Quantity());
            Range(w, "percent", r.Percent(), 0, 100, "percent");
        }
    }

    void CheckFieldsTitlesMusic() {
        const auto& fields = t_.fieldMaster.param;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string w = Where(t_.fieldMaster, i, fields[i]);
            NotEmpty(w, "name", fields[i].Name());
            NotEmpty(w, "resourceName", fields[i].ResourceName());
        }
        if (IdsOf(t_.fieldMaster).count(kDefaultFieldId) == 0) {
            Problem("FieldMaster: field {} (the default setting) is missing", kDefaultFieldId);
        }

        const auto& titles = t_.titleMaster.param;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const std::string w = Where(t_.titleMaster, i, titles[i]);
            NotEmpty(w, "resourceName", titles[i].ResourceName());
            // A bgmId of 0 means that the title names no track and is accepted.
            if (titles[i].BgmId() != 0) Ref(w, "bgmId", titles[i].BgmId(), bgms_, "BgmMaster");
        }
        if (IdsOf(t_.titleMaster).count(kDefaultTitleId) == 0) {
            Problem("TitleMaster: title variant {} (the default setting) is missing", kDefaultTitleId);
        }

        const auto& bgms = t_.bgmMaster.param;
        bool playableBattleTrack = false;
        for (std::size_t i = 0; i < bgms.size(); ++i) {
            const auto& r = bgms[i];
            const std::string w = Where(t_.bgmMaster, i, r);
            NotEmpty(w, "name", r.Name());
            NotEmpty(w, "resourceName", r.ResourceName());
            Range(w, "bgmType", r.BgmType(), 0, 2, "BgmType");
            // One unlocked battle track is enough. Locked ones do not count, even if an
            // achievement unlocks them later.
            if (r.BgmType() == 2 && !r.Locked()) playableBattleTrack = true;
        }
        if (!playableBattleTrack) {
            Problem("BgmMaster: no battle track (bgmType 2) is unlocked; the random music pool would be empty");
        }
    }

    void CheckTutorial() {
        const auto& rows = t_.tutorialMaster.param;
        std::size_t lastBattleEvent = 0;  // position in kBattleEvents + 1 of the last awaited one
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string w = Where(t_.tutorialMaster, i, r);
            if (!Contains(kTutorialCommands, r.Command())) {
                Problem("{}: '{}' is not a tutorial command; the script would stop there", w, r.Command());
                // For an unknown command nothing is known about its parameters, so the tests below
                // would have no meaning.
                continue;
            }
            if (r.Command() == "message" && r.Parameter1().empty()) Problem("{}: the message is empty", w);
            if (r.Command() == "moveScene" && !Contains(kSceneNames, r.Parameter1())) {
                Problem("{}: '{}' is not a scene", w, r.Parameter1());
            }
            if (r.Command() == "waitForClick" && r.Parameter1().empty()) Problem("{}: no button is named", w);
            if (r.Command() == "event") {
                const auto battle = std::find(kBattleEvents.begin(), kBattleEvents.end(), r.Parameter1());
                if (battle != kBattleEvents.end()) {
                    // Counted from 1, so that 0 in lastBattleEvent can mean that no battle event
                    // has been awaited yet.
                    const std::size_t position = static_cast<std::size_t>(battle - kBattleEvents.begin()) + 1;
                    // After a wait for TenthBattle (5), a wait for SecondBattle (2) is reported.
                    // Waiting twice for the same event is reported too, hence <= and not <. Since
                    // position is at least 1, lastBattleEvent is as well in this branch, and the
                    // index one below it is valid.
                    if (position <= lastBattleEvent) {
                        Problem(
                            "{}: waits for '{}' after '{}'; the battle sends it earlier, so the script would wait "
                            "for ever",
                            w, r.Parameter1(), kBattleEvents[lastBattleEvent - 1]);
                    }
                    // Keeps the furthest event, not the latest: after TenthBattle and a misplaced
                    // SecondBattle the value stays 5, so a following SeventhBattle (4) is reported
                    // as well.
                    lastBattleEvent = std::max(lastBattleEvent, position);
                } else if (!Contains(kOtherEvents, r.Parameter1())) {
                    Problem("{}: '{}' is not an event the game sends", w, r.Parameter1());
                }
            }
        }
    }

    const MasterTables& t_;
    // bosses_ holds the ids of SuppressionEnemyMaster and enemies_ those of EnemyMaster. The two
    // are separate numberings: a boss row has its own id and names its enemy through enemyId.
    std::unordered_set<int> items_, battleCharas_, supportCharas_, enemies_, places_, bgms_, bosses_, achievements_;
    std::vector<std::string> problems_;
};

}  // namespace

// The temporary Checker lives until the end of this statement, and the list is moved out of it
// before that, so the result does not depend on the tables afterwards.
std::vector<std::string> MasterDataChecker::Check(const MasterTables& tables) { return Checker(tables).Run(); }

}  // namespace Velmora::Master
