// Master data: loading all 21 embedded tables, and the lookups the game calls freely (the stat reads
// of every frame go through the protection-track list and the id lookups).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "master/MasterDataLoader.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

using Velmora::Master::MasterDataLoader;
using Velmora::Master::MasterDataManager;

void BM_LoadEmbeddedTables(benchmark::State& state) {
    for (auto _ : state) {
        auto loaded = MasterDataLoader::LoadEmbedded();
        benchmark::DoNotOptimize(loaded.tables.battleCharaMaster.param.data());
        if (!loaded.ok()) state.SkipWithError("the embedded tables do not load");
    }
}
BENCHMARK(BM_LoadEmbeddedTables)->Unit(benchmark::kMillisecond);

// Instance() inside a running game: it first looks for tables a test put in place.
void BM_LookupsInRuntime(benchmark::State& state) {
    auto runtime = Velmora::Runtime::Headless(std::filesystem::temp_directory_path(),
                                              Velmora::DateTime::FromCivil(2026, 4, 1, 9, 0, 0));
    const auto& battleCharas = MasterDataManager::Instance().BattleCharaMaster().param;
    if (battleCharas.empty()) {
        state.SkipWithError("no battle characters");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        const auto& chara = battleCharas[static_cast<std::size_t>(i++) % battleCharas.size()];
        const MasterDataManager& master = MasterDataManager::Instance();
        benchmark::DoNotOptimize(master.GetBattleCharaMasterById(chara.Id()));
        benchmark::DoNotOptimize(master.GetProtectionJewelMasterListByType(chara.ProtectionType()));
        benchmark::DoNotOptimize(master.GetEnemyLvMasterByEnemyLv(i % 20000));
        benchmark::DoNotOptimize(master.GetEnemyEncountMasterById(i % 200 + 1));
        benchmark::DoNotOptimize(master.GetCharaExpMasterByCharaLv(i % 150 + 1));
    }
}
BENCHMARK(BM_LookupsInRuntime);

}  // namespace

BENCHMARK_MAIN();
