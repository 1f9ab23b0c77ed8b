#include "master/MasterDataReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Velmora::Master {
namespace {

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
        const std::string levels =
            i + 1 < lv.size() ? fmt::format("{}-{}", r.MinLv(), lv[i + 1].MinLv() - 1) : fmt::format("{}-", r.MinLv());
        out += fmt::format("  {:>13} {:>11} {:>9} {:>9} | {:>11} {:>9} {:>9}\n", levels, r.Hp(), r.Exp(), r.Gold(),
                           r.BossHp(), r.BossExp(), r.BossGold());
    }

    const auto& exp = t.charaExpMaster.param;
    out += fmt::format("\n== Level-up cost bands: {} (cost of the next level at the band's first and last level)\n",
                       exp.size());
    int from = 1;
    for (const auto& r : exp) {
        const auto battle = [&](int level) {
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

void WriteOdds(const MasterTables& t, std::string_view title, bool everyCharaOwned, std::string& out) {
    // A new player owns battle characters 1 and 2; the other view assumes every character is owned.
    const auto admitted = [&](const GachaMaster::Param& r) {
        if (r.Weight() <= 0) return false;
        if (r.AppearanceType() == 1) return true;
        if (r.AppearanceType() != 2) return false;
        return everyCharaOwned || (r.CharaType() == 1 && (r.CharaId() == 1 || r.CharaId() == 2));
    };
    // A character may have several entries; its odds are the sum of theirs. Listed in first-entry order.
    std::vector<std::pair<int, int>> order;
    std::map<std::pair<int, int>, int64_t> weightOf;
    int64_t total = 0;
    for (const auto& r : t.gachaMaster.param) {
        if (!admitted(r)) continue;
        const std::pair key{r.CharaType(), r.CharaId()};
        if (!weightOf.contains(key)) order.push_back(key);
        weightOf[key] += r.Weight();
        total += r.Weight();
    }
    out += fmt::format("\n== Summoning odds per character, {} (total weight {})\n", title, total);
    if (total == 0) {
        out += "  (the pool is empty)\n";
        return;
    }
    for (const auto& key : order) {
        const int64_t weight = weightOf[key];
        out += fmt::format("  {:>7.3f}%  weight {:>6}  {}\n",
                           100.0 * static_cast<double>(weight) / static_cast<double>(total), weight,
                           CharaName(t, key.first, key.second));
    }
}

void WriteChains(const MasterTables& t, std::string& out) {
    const auto& rows = t.achievementMaster.param;
    std::unordered_set<int> ids;
    for (const auto& r : rows) ids.insert(r.Id());
    std::unordered_map<int, std::vector<const AchievementMaster::Param*>> children;
    std::vector<const AchievementMaster::Param*> roots;
    for (const auto& r : rows) {
        if (r.TriggerId() == 0 || !ids.contains(r.TriggerId())) {
            roots.push_back(&r);
        } else {
            children[r.TriggerId()].push_back(&r);
        }
    }
    out += fmt::format("\n== Achievement chains: {} achievements, {} chains\n", rows.size(), roots.size());
    std::unordered_set<int> written;
    const auto write = [&](const auto& self, const AchievementMaster::Param* a, int depth) -> void {
        if (!written.insert(a->Id()).second) return;  // a loop; the check reports it
        static constexpr std::array<std::string_view, 5> kRewards = {"?", "item", "battle chara", "support chara",
                                                                     "music"};
        const std::string_view reward =
            a->RewardType() >= 1 && a->RewardType() <= 4 ? kRewards[static_cast<std::size_t>(a->RewardType())] : "?";
        out += fmt::format("  {}{}{:>4} {} [condition {} >= {}] -> {} {} x{}\n",
                           std::string(static_cast<std::size_t>(depth) * 2, ' '), depth == 0 ? "" : "-> ", a->Id(),
                           AchievementTitle(*a), a->ConditionId(), a->ConditionValue(), reward, a->RewardId(),
                           a->RewardQuantity());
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
    WriteOdds(tables, "a new player", false, out);
    WriteOdds(tables, "every character owned", true, out);
    WriteChains(tables, out);
    return out;
}

}  // namespace Velmora::Master
