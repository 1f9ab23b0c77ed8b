// The time of one SaveData and one LoadData for a large save: 200 battle and 200 support characters,
// 500 item stacks, 300 achievements, 100 unlocks and 50 suppression states.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using CommonLibrary::GameManager;
using Velmora::DateTime;
using Velmora::Runtime;
using Velmora::TimeSpan;

const DateTime kStart = DateTime::FromCivil(2026, 4, 1, 9, 0, 0);

std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    return made;
}

// Fills the running game with the large save's records.
void FillLargeSave(GameManager& game) {
    for (int id = 3; id <= 200; ++id) game.AddBattleCharaOwnData(id);
    for (int id = 1; id <= 200; ++id) game.AddSupportCharaOwnData(id);
    int n = 0;
    for (auto* chara : game.BattleCharaOwnList()) {
        for (int i = 0; i < n % 120; ++i) chara->LvUp();
        chara->OpenAttendantSlot(0);
        chara->SetAttendant(0, n % 200 + 1);
        if (n % 4 == 0) chara->SetExpedition(n % 12 + 1, 3600);
        ++n;
    }
    for (int id = 4; id < 504; ++id) game.AddItemOwnData(id, id % 9999);
    for (int id = 1; id <= 300; ++id) {
        game.SetAchieved(id);
        if (id % 3 == 0) game.SetAchievementObtained(id);
    }
    for (int id = 1; id <= 100; ++id) game.SetUnlocked(id, CommonLibrary::UnlockDataType::Bgm);
    for (int id = 1; id <= 50; ++id) game.UpdateSuppressionCoolTime(id, id * 60);
    game.PlayerInfo().SetPurchasableProductIdList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void BM_SaveData(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto runtime = Runtime::Headless(dir, kStart);
    auto& game = GameManager::Instance();
    FillLargeSave(game);
    for (auto _ : state) {
        // Step past the two-second gate so that every call writes.
        runtime->Headless()->FakeWallClock().Advance(TimeSpan::FromSeconds(2));
        game.SaveData();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "A.dat"));
    runtime.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

// The encoding part of SaveData alone (records to JSON to the store's text), without the disk.
void BM_SaveDataEncodeOnly(benchmark::State& state) {
    const auto dir = MakeTempDir();
    auto runtime = Runtime::Headless(dir, kStart);
    auto& game = GameManager::Instance();
    FillLargeSave(game);
    for (auto _ : state) {
        std::vector<CommonLibrary::PlayerPrefs::Entry> entries;
        for (auto& [key, text] : game.SaveEntries()) entries.push_back({key, std::move(text)});
        benchmark::DoNotOptimize(CommonLibrary::PlayerPrefs::Serialize(entries));
    }
    runtime.reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveDataEncodeOnly)->Unit(benchmark::kMillisecond);

void BM_LoadData(benchmark::State& state) {
    const auto dir = MakeTempDir();
    {
        auto runtime = Runtime::Headless(dir, kStart);
        auto& game = GameManager::Instance();
        FillLargeSave(game);
        game.SaveData();
    }
    for (auto _ : state) {
        // A fresh game start: creating the manager reads and parses the whole file.
        auto runtime = Runtime::Headless(dir, kStart);
        auto& game = GameManager::Instance();
        if (game.StoredBattleCharaOwnList().size() != 200) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(&game);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
