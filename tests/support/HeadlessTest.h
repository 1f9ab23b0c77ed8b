#pragma once
// A fresh headless runtime per test: fake clock, seeded random source, an empty data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"

namespace Velmora::Testing {

// A temporary directory removed when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// For tests of what comes after the tutorial: the new game's player has been through it (as the skip
// leaves it), so the title's start button leads to the battle.
void FinishTutorialOfNewGame();
void MarkTutorialEnd(bool finished);

class HeadlessTest : public ::testing::Test {
protected:
    // 2026-04-01 09:00:00, a fixed start for every test.
    static DateTime DefaultStart() { return DateTime::FromCivil(2026, 4, 1, 9, 0, 0); }

    void SetUp() override { StartRuntime(); }
    void TearDown() override { runtime_.reset(); }

    // Replaces the runtime by a fresh one on the same data directory (a restart of the game).
    void StartRuntime(DateTime start = DefaultStart(), uint64_t seed = 1) { StartRuntimeAt(dir_.Path(), start, seed); }
    // Replaces the runtime by a fresh one on another data directory (another device).
    void StartRuntimeAt(const std::filesystem::path& dataDir, DateTime start = DefaultStart(), uint64_t seed = 1) {
        runtime_.reset();
        runtime_ = Runtime::Headless(dataDir, start, seed);
    }

    // Runs frames until `condition` holds, for at most `seconds` of frames; whether it holds.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FrameRuntime::kFrameRate); ++i) {
            if (condition()) return true;
            Rt().RunFrame();
        }
        return condition();
    }

    // How often one of the game's sound effects ("ok", "skillReserved" ...) has started in this run.
    int EffectPlays(std::string_view effect);

    Runtime& Rt() { return *runtime_; }
    FakeClock& Clock() { return runtime_->Headless()->FakeWallClock(); }
    const std::filesystem::path& DataPath() const { return dir_.Path(); }

private:
    TempDir dir_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace Velmora::Testing
