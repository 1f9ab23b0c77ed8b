#pragma once
// The player's lifetime figures, as the statistics pop-up shows them: what was defeated, the strongest
// hit, what was earned, summoned, explored and beaten, and how long and on how many days the game was
// played. They live in "stats.json" beside the save, not in it, so the save file keeps its form; the
// fields are declared once here, and the JSON form, the equality and the report's figures come from
// the list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace CommonLibrary {

// (kind, field name, accessor name) in stored order. Kinds: Count (a whole number from 0 on) and Text.
#define VELMORA_STATISTICS_FIELDS(F)                      \
    F(Count, enemiesDefeated, EnemiesDefeated)            \
    F(Count, bossesDefeated, BossesDefeated)              \
    F(Count, highestEnemyLv, HighestEnemyLv)              \
    F(Count, strongestHit, StrongestHit)                  \
    F(Text, strongestHitCharaName, StrongestHitCharaName) \
    F(Count, skillsUsed, SkillsUsed)                      \
    F(Count, expEarned, ExpEarned)                        \
    F(Count, goldEarned, GoldEarned)                      \
    F(Count, crystalsEarned, CrystalsEarned)              \
    F(Count, summonsMade, SummonsMade)                    \
    F(Count, expeditionsFinished, ExpeditionsFinished)    \
    F(Count, suppressionWins, SuppressionWins)            \
    F(Count, daysPlayed, DaysPlayed)                      \
    F(Count, lastPlayedDay, LastPlayedDay)                \
    F(Count, playSeconds, PlaySeconds)

class Statistics {
public:
    using Count = int64_t;
    using Text = std::string;
    // Counts stop here: far beyond any play, and exact in every JSON reader.
    static constexpr Count kMaxCount = 999'999'999'999'999;
    // A character's name is short; a longer text was not written by the game.
    static constexpr size_t kMaxTextBytes = 256;
    static constexpr int kVersion = 1;

#define VELMORA_STATISTICS_GETTER_(kind, field, Name) \
    const kind& Name() const { return field; }
    VELMORA_STATISTICS_FIELDS(VELMORA_STATISTICS_GETTER_)
#undef VELMORA_STATISTICS_GETTER_

    // An enemy of the ladder beaten at `enemyLv`.
    void CountDefeat(int enemyLv, bool boss);
    // One hit on an enemy; the strongest so far is kept with who dealt it (the first of equal ones).
    void CountHit(int damage, std::string_view charaName);
    void CountSkill();
    void CountEarned(int exp, int gold, int crystals);
    void CountSummons(int count);
    void CountExpeditionFinished();
    void CountSuppressionWin();
    // `seconds` of play on the local day numbered `day` (days since 0001-01-01); a day later than the
    // last one played is one more day played.
    void CountPlay(Count seconds, Count day);

    // The figures as the pop-up and the reports show them, in Japanese, grouped by section.
    struct Row {
        std::string_view section;
        std::string_view key;  // the field it shows
        std::string_view label;
        std::string value;
    };
    std::vector<Row> Rows() const;
    // 1234567 -> "1,234,567".
    static std::string Grouped(Count value);
    // Seconds -> "12時間34分" ("0分" below a minute).
    static std::string PlayTimeText(Count seconds);

    // Indented JSON with every field, stored order, and the version.
    std::string ToJson() const;
    // Every field present must hold a value of its kind in range; an absent field reads 0 (or empty),
    // so that a file from before a field existed still reads. The error names the field.
    static Velmora::Result<Statistics> FromJson(std::string_view text);

    bool operator==(const Statistics&) const = default;

private:
    static Count Add(Count total, int64_t amount);

#define VELMORA_STATISTICS_MEMBER_(kind, field, Name) kind field{};
    VELMORA_STATISTICS_FIELDS(VELMORA_STATISTICS_MEMBER_)
#undef VELMORA_STATISTICS_MEMBER_
};

}  // namespace CommonLibrary
