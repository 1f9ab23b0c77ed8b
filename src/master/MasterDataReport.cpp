/*
 * Builds one long text from the tables, section by section, with each writer appending to the same
 * string. The writers read the tables directly, without a manager, and mostly tolerate faulty
 * data: a reference to an absent row is printed as a placeholder, so the report can also be read
 * while the data is still being worked on. The odds section is the most involved, since it replays
 * the growth of a player's collection and recomputes the draw pool at each step.
 */
#include "master/MasterDataReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "master/GachaPool.h"

namespace Velmora::Master {
namespace {

// A plain scan that returns the first row with the id, so no index has to be built for a one-off
// report.
template <class Table>
const typename Table::Param* FindById(const Table& table, int id) {
    for (const auto& row : table.param) {
        if (row.Id() == id) return &row;
    }
    return nullptr;
}

std::string EnemyName(const MasterTables& t, int id) {
    const auto* enemy = FindById(t.enemyMaster, id);
    return enemy ? enemy->Name() : fmt::format("(no enemy {})", id);
}

// Type 1 is looked up among the battle characters; every other value is treated as a support
// character.
std::string CharaName(const MasterTables& t, int charaType, int id) {
    if (charaType == 1) {
        const auto* c = FindById(t.battleCharaMaster, id);
        return fmt::format("バトル {:>3} {}", id, c ? c->Name() : "(missing)");
    }
    const auto* c = FindById(t.supportCharaMaster, id);
    return fmt::format("サポート {:>3} {}", id, c ? c->Name() : "(missing)");
}

// An achievement's name is a format whose {0} is its threshold.
std::string AchievementTitle(const AchievementMaster::Param& a) {
    std::string name = a.Name();
    const std::string value = fmt::format("{}", a.ConditionValue());
    // The search resumes after the inserted value, not at its start, so replaced text is never
    // scanned again. Every {0} is filled in, and any other braces in the name stay as written.
    for (std::size_t pos = name.find("{0}"); pos != std::string::npos; pos = name.find("{0}", pos + value.size())) {
        name.replace(pos, 3, value);
    }
    return name;
}

void WriteCounts(const MasterTables& t, std::string& out) {
    out += "== Rows per table\n";
#define VELMORA_REPORT_COUNT_(Type, member) out += fmt::format("  {:<24}{:>6}\n", Type::kName, t.member.param.size());
    VELMORA_MASTER_TABLE_LIST(VELMORA_REPORT_COUNT_)
#undef VELMORA_REPORT_COUNT_
}

void WriteLadder(const MasterTables& t, std::string& out) {
    // Works on a copy, because the tables are read-only here and the ladder is to be listed by id.
    // The stable sort leaves rows that share an id in stored order.
    auto rows = t.enemyEncountMaster.param;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id() < b.Id(); });
    const auto bosses = std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.IsBoss(); });
    out += fmt::format("\n== Ladder: {} positions, {} bosses\n", rows.size(), bosses);
    for (const auto& r : rows) {
        out += fmt::format("  {:>4} {} {} (enemy {}, scale {})\n", r.Id(), r.IsBoss() ? "BOSS" : "    ",
                           EnemyName(t, r.EnemyId()), r.EnemyId(), r.Scale());
    }
}

void WriteBands(const MasterTables& t, std::string& out) {
    const auto& lv = t.enemyLvMaster.param;
    out += fmt::format("\n== Enemy level bands: {}\n", lv.size());
    out += fmt::format("  {:>13} {:>11} {:>9} {:>9} | {:>11} {:>9} {:>9}\n", "levels", "hp", "exp", "gold", "boss hp",
                       "boss exp", "boss gold");
    for (std::size_t i = 0; i < lv.size(); ++i) {
        const auto& r = lv[i];
        // A row holds only its first level, so the last level comes from the next row: minLv 1
        // followed by 10 prints "1-9". The final band has no next row and prints open-ended, as
        // "10-".
        const std::string levels =
            i + 1 < lv.size() ? fmt::format("{}-{}", r.MinLv(), lv[i + 1].MinLv() - 1) : fmt::format("{}-", r.MinLv());
        out += fmt::format("  {:>13} {:>11} {:>9} {:>9} | {:>11} {:>9} {:>9}\n", levels, r.Hp(), r.Exp(), r.Gold(),
                           r.BossHp(), r.BossExp(), r.BossGold());
    }

    const auto& exp = t.charaExpMaster.param;
    out += fmt::format("\n== Level-up cost bands: {} (cost of the next level at the band's first and last level)\n",
                       exp.size());
    // Cost rows hold only their last level, so the first is carried over from the row before:
    // maxLv 10 and 20 print as 1-10 and 11-20.
    int from = 1;
    for (const auto& r : exp) {
        const auto battle = [&](int level) {
            // Widened to 64 bits before multiplying, so a high level times a large rate cannot
            // overflow an int. A base of 100 and a rate of 5 cost 150 at level 10.
            return int64_t{r.BattleCharaAddExp()} + int64_t{level} * r.BattleCharaRate();
        };
        const auto support = [&](int level) {
            return int64_t{r.SupportCharaAddExp()} + int64_t{level} * r.SupportCharaRate();
        };
        out += fmt::format("  Lv {:>3}-{:<3} battle {} + lv x {} ({}..{})  support {} + lv x {} ({}..{})\n", from,
                           r.MaxLv(), r.BattleCharaAddExp(), r.BattleCharaRate(), battle(from), battle(r.MaxLv()),
                           r.SupportCharaAddExp(), r.SupportCharaRate(), support(from), support(r.MaxLv()));
        from = r.MaxLv() + 1;
    }
}

// The summoning odds as a player meets them: a new game owns battle characters 1 and 2; every
// IfYouHave entry joins the pool once its character is owned (through the shop, the exchange,
// achievements or evolution), so the odds change stage by stage; the last column owns everyone.
void WriteOdds(const MasterTables& t, std::string& out) {
    using Key = std::pair<int, int>;  // (charaType, charaId)
    std::vector<Key> characters;      // first-entry order
    std::vector<Key> gated;           // IfYouHave characters, first-entry order
    for (const auto& r : t.gachaMaster.param) {
        // Entries without a positive weight neither give a character a line in the odds table nor
        // open a stage.
        if (r.Weight() <= 0) continue;
        const Key key{r.CharaType(), r.CharaId()};
        // A character can have several entries but gets one line, placed where its first entry
        // stands.
        if (std::find(characters.begin(), characters.end(), key) == characters.end()) characters.push_back(key);
        // These two are owned from the first stage on, so gaining them would not be a new stage.
        const bool isNewGameChara = key.first == 1 && (key.second == 1 || key.second == 2);
        if (r.AppearanceType() == GachaPool::kIfYouHave && !isNewGameChara &&
            std::find(gated.begin(), gated.end(), key) == gated.end()) {
            gated.push_back(key);
        }
    }
    // One column of the odds table: the characters owned at that point, or everyone, in which case
    // the owned list is not consulted.
    struct Stage {
        std::string name;
        std::vector<Key> owned;
        bool everyone = false;
    };
    std::vector<Stage> stages{{"a new game", {{1, 1}, {1, 2}}, false}};
    for (const Key& key : gated) {
        // Each stage copies the one before and adds a single character, so ownership only grows.
        // With two gated characters there are four stages: the new game, one after each gain, and
        // the one that owns everyone.
        Stage next = stages.back();
        next.name = "+ " + CharaName(t, key.first, key.second);
        next.owned.push_back(key);
        stages.push_back(std::move(next));
    }
    stages.push_back({"every character owned", {}, true});

    out += fmt::format("\n== Summoning odds per character at each stage ({} stages; \"-\" not in the pool)\n",
                       stages.size());
    out +=
        "  A new game's first draw is always battle character 3, whatever the weights; an evolved support\n"
        "  character leaves the pool for good (not shown).\n";
    // Both vectors are indexed by stage. Each map holds the summed weight per character, and the
    // matching total is the divisor for the percentages.
    std::vector<std::map<Key, int64_t>> weights(stages.size());
    std::vector<int64_t> totals(stages.size(), 0);
    for (size_t s = 0; s < stages.size(); ++s) {
        out += fmt::format("  [{:>2}] {}\n", s + 1, stages[s].name);
        for (const auto& r : t.gachaMaster.param) {
            const Key key{r.CharaType(), r.CharaId()};
            const bool owned = stages[s].everyone ||
                               std::find(stages[s].owned.begin(), stages[s].owned.end(), key) != stages[s].owned.end();
            if (!GachaPool::Admits(r, owned, false)) continue;
            // Several admitted entries of one character add up: weights 30 and 20 in a pool
            // totalling 200 give 25.00%.
            weights[s][key] += r.Weight();
            totals[s] += r.Weight();
        }
    }
    out += fmt::format("  {:<34}", "");
    for (size_t s = 0; s < stages.size(); ++s) out += fmt::format(" [{:>2}]  ", s + 1);
    out += "\n";
    for (const Key& key : characters) {
        std::string line = fmt::format("  {:<34}", CharaName(t, key.first, key.second));
        for (size_t s = 0; s < stages.size(); ++s) {
            const auto it = weights[s].find(key);
            // A character that no admitted entry mentions gets a dash. The test for a zero total
            // also keeps the division below from dividing by zero.
            if (it == weights[s].end() || totals[s] == 0) {
                line += fmt::format(" {:>6} ", "-");
            } else {
                line += fmt::format(" {:>5.2f}% ",
                                    100.0 * static_cast<double>(it->second) / static_cast<double>(totals[s]));
            }
        }
        out += line + "\n";
    }
    std::string line = fmt::format("  {:<34}", "total weight");
    for (size_t s = 0; s < stages.size(); ++s) line += fmt::format(" {:>6} ", totals[s]);
    out += line + "\n";
}

void WriteChains(const MasterTables& t, std::string& out) {
    const auto& rows = t.achievementMaster.param;
    // All ids are collected before any row is sorted into roots and children, because a trigger
    // may name an achievement stored further down.
    std::unordered_set<int> ids;
    for (const auto& r : rows) ids.insert(r.Id());
    std::unordered_map<int, std::vector<const AchievementMaster::Param*>> children;
    std::vector<const AchievementMaster::Param*> roots;
    for (const auto& r : rows) {
        // A row whose trigger names no existing achievement is made a root too, so it still
        // appears in the report instead of vanishing with its absent parent.
        if (r.TriggerId() == 0 || !ids.contains(r.TriggerId())) {
            roots.push_back(&r);
        } else {
            children[r.TriggerId()].push_back(&r);
        }
    }
    out += fmt::format("\n== Achievement chains: {} achievements, {} chains\n", rows.size(), roots.size());
    std::unordered_set<int> written;
    // The lambda receives itself as an argument because it cannot refer to its own name while
    // being defined. Children are written right after their parent, one level deeper, which gives
    // the indented chain.
    const auto write = [&](const auto& self, const AchievementMaster::Param* a, int depth) -> void {
        if (!written.insert(a->Id()).second) return;  // a loop; the check reports it
        static constexpr std::array<std::string_view, 5> kRewards = {"?", "item", "battle chara", "support chara",
                                                                     "music"};
        // The range is tested before the array is indexed, so an unknown reward type prints "?"
        // and never reads outside the names.
        const std::string_view reward =
            a->RewardType() >= 1 && a->RewardType() <= 4 ? kRewards[static_cast<std::size_t>(a->RewardType())] : "?";
        // Indents two spaces per level: a root starts at the base margin, its child two spaces in
        // with an arrow, and a grandchild four.
        out += fmt::format("  {}{}{:>4} {} [condition {} >= {}] -> {} {} x{}\n",
                           std::string(static_cast<std::size_t>(depth) * 2, ' '), depth == 0 ? "" : "-> ", a->Id(),
                           AchievementTitle(*a), a->ConditionId(), a->ConditionValue(), reward, a->RewardId(),
                           a->RewardQuantity());
        // Looking up a leaf adds an empty list to the map during the recursion. That does not
        // disturb the loops still running further up, since an unordered_map keeps references to
        // its values valid when it grows.
        for (const auto* child : children[a->Id()]) self(self, child, depth + 1);
    };
    for (const auto* root : roots) write(write, root, 0);
}

}  // namespace

std::string MasterDataReport::Write(const MasterTables& tables) {
    std::string out;
    WriteCounts(tables, out);
    WriteLadder(tables, out);
    WriteBands(tables, out);
    WriteOdds(tables, out);
    WriteChains(tables, out);
    return out;
}

}  // namespace Velmora::Master
