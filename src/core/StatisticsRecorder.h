#pragma once
// Where the game reports what the statistics count, and the keeper of "stats.json" beside the save.
// The file is read when the recorder is first used and written right after every save that reached
// the disk, through a temporary file of its own renamed over the old one. A missing file starts the
// figures from zero; so does one that does not read, which is kept aside (never overwritten) and
// logged. The save file is never touched.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Statistics.h"
#include "platform/DateTime.h"
#include "platform/Result.h"

namespace CommonLibrary {

class StatisticsRecorder {
public:
    static constexpr std::string_view kFileName = "stats.json";

    static StatisticsRecorder& Instance();
    void OnSingletonCreated();

    const Statistics& Figures() const { return figures_; }

    void EnemyDefeated(int enemyLv, bool boss) { figures_.CountDefeat(enemyLv, boss); }
    void Hit(int damage, std::string_view charaName) { figures_.CountHit(damage, charaName); }
    void SkillUsed() { figures_.CountSkill(); }
    void Earned(int exp, int gold, int crystals) { figures_.CountEarned(exp, gold, crystals); }
    void Summoned(int count) { figures_.CountSummons(count); }
    void ExpeditionFinished() { figures_.CountExpeditionFinished(); }
    void SuppressionWon() { figures_.CountSuppressionWin(); }
    // A frame of play: real seconds with the game in front, at local time `now`.
    void Played(double seconds, Velmora::DateTime now);

    // Writes the figures to stats.json. A file that did not read is first kept aside; when that
    // fails, nothing is written (and the next save tries again).
    Velmora::Result<void> Write();

    // Why the file found at start did not read; empty when it read or there was none.
    const std::string& UnreadableReason() const { return unreadableReason_; }
    // Where that file was kept; empty until it was.
    const std::filesystem::path& KeptAsidePath() const { return keptAside_; }

private:
    void Read();

    Statistics figures_;
    // Play time below a whole second, carried to the next frame.
    double pendingSeconds_ = 0;
    std::string unreadableReason_;
    std::filesystem::path keptAside_;
};

}  // namespace CommonLibrary
