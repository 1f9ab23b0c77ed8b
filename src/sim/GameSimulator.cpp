#include "sim/GameSimulator.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "master/MasterDataManager.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/SceneManager.h"
#include "presentation/GameApp.h"
#include "presentation/GetResumeRewardPopupController.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "sim/AutoPlayerFeatures.h"
#include "sim/SkillAutoPlayer.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;
using WallClock = std::chrono::steady_clock;

constexpr double kStartTimeout = 20;  // game seconds from boot to the battle, at most
// How often the simulated player looks at the screen for pop-ups to close: a quick player, but not
// one that reads a pop-up in less than a fifth of a second.
constexpr int64_t kPopupLookInterval = 6;

// The amount a pop-up shows ("{0}"); 0 for anything else.
int ParseAmount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

GameSimulator::GameSimulator(Options options) : options_(std::move(options)) {
    if (options_.autoPlay) features_ = Sim::MakeAutoPlayerFeatures();
}

GameSimulator::~GameSimulator() = default;

bool GameSimulator::RunUntil(bool (GameSimulator::*condition)(), double seconds) {
    const int64_t limit = Rt().Frames().FrameCount() + static_cast<int64_t>(seconds * FrameRuntime::kFrameRate);
    while (Rt().Frames().FrameCount() < limit) {
        if ((this->*condition)()) return true;
        Rt().RunFrame();
    }
    return (this->*condition)();
}

bool GameSimulator::TitleReady() {
    if (!Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_TITLE)) return false;
    // Refused while the title is still covered by its fade: try again next frame.
    return static_cast<bool>(ui_.Tap("Title/StartButton"));
}

bool GameSimulator::BattleReady() {
    return Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_BATTLE) &&
           !TransitionManager::Instance().IsFading();
}

Result<void, std::string> GameSimulator::Start() {
    const auto wallStart = WallClock::now();
    std::error_code ec;
    const bool hasSave =
        std::filesystem::exists(options_.dataDir / std::string(CommonLibrary::PlayerPrefs::kFileName), ec);
    if (options_.createNew && hasSave) {
        return Err{fmt::format("{} already holds a save; --new would replace it", options_.dataDir.string())};
    }
    if (!options_.createNew && !hasSave) {
        return Err{fmt::format("no save in {}; start a new game with --new", options_.dataDir.string())};
    }
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) return Err{fmt::format("cannot create {}: {}", options_.dataDir.string(), ec.message())};

    const DateTime start = options_.now.value_or(SystemClock().Now());
    runtime_ = Runtime::Headless(options_.dataDir, start, options_.seed);
    // The game saves after every defeated enemy; waiting for the disk each time would make the disk,
    // not the game, set the pace. Saves stay atomic.
    Rt().Data().SetFlushToDisk(false);
    auto& game = GameManager::Instance();
    if (game.Store().IsUnreadable()) {
        return Err{fmt::format("the save in {} cannot be read; it was kept aside", options_.dataDir.string())};
    }
    auto& player = game.PlayerInfo();
    if (options_.createNew) {
        // The first start's save: the new game's records as they stand.
        game.SaveData();
    } else if (!options_.now) {
        // No time away: the game resumes at the moment it was last left.
        const int64_t left = std::max(player.BackGroundTime(), player.LastLoginTime());
        if (left > 0) Rt().Headless()->FakeWallClock().Set(DateTime(left));
    }
    report_.startedAt = Rt().Now();
    startEnemyLv_ = player.EnemyLv();
    startEncountId_ = player.BattlingEnemyEncountId();
    startExp_ = player.Exp();
    startGold_ = player.Gold();
    startCrystals_ = player.CrystalCount();

    StartGame();
    Rt().RunFrame();  // the login and resume check of the start
    report_.resumeMinutes = game.ResumeBonusMinutes();
    report_.loginBonusDue = game.IsLoginBonusProcessRequired();

    if (!RunUntil(&GameSimulator::TitleReady, kStartTimeout)) {
        return Err{fmt::format("the title's start button could not be tapped:\n{}", ui_.DumpTree())};
    }
    if (!RunUntil(&GameSimulator::BattleReady, kStartTimeout)) {
        return Err{fmt::format("the battle screen did not come up:\n{}", ui_.DumpTree())};
    }
    wallSeconds_ += std::chrono::duration<double>(WallClock::now() - wallStart).count();
    return {};
}

void GameSimulator::Play(double seconds) {
    const auto wallStart = WallClock::now();
    const int64_t end = Rt().Frames().FrameCount() + std::llround(seconds * FrameRuntime::kFrameRate);
    while (Rt().Frames().FrameCount() < end) {
        Rt().RunFrame();
        PlayerStep();
    }
    wallSeconds_ += std::chrono::duration<double>(WallClock::now() - wallStart).count();
}

void GameSimulator::PlayerStep() {
    const int64_t frame = Rt().Frames().FrameCount();
    // A feature in the middle of a flow answers its own pop-ups.
    if (busyFeature_ == nullptr && frame % kPopupLookInterval == 0 && ClosePopups()) return;
    StepFeatures();
}

void GameSimulator::StepFeatures() {
    Sim::AutoPlayContext context{ui_, Rt(), Rt().Frames().FrameCount()};
    if (busyFeature_ != nullptr) {
        if (busyFeature_->Step(context) == Sim::AutoPlayerFeature::Turn::Busy) return;
        busyFeature_ = nullptr;
        return;
    }
    for (auto& feature : features_) {
        if (feature->Step(context) == Sim::AutoPlayerFeature::Turn::Busy) {
            busyFeature_ = feature.get();
            return;
        }
    }
}

bool GameSimulator::ClosePopups() {
    auto& popups = PopupManager::Instance();
    if (!popups.HasActivePopup()) return false;
    PopupControllerBase* top = popups.ActivePopups().back();
    if (top->IsHiding()) return true;
    const std::string path = fmt::format("PopupManager/PopupHolder/{}", top->Name());
    int resumeExp = 0, resumeGold = 0;
    if (auto* resume = dynamic_cast<GetResumeRewardPopupController*>(top)) {
        resumeExp = ParseAmount(resume->ExpText().PlainText());
        resumeGold = ParseAmount(resume->GoldText().PlainText());
    }
    // Refused while its show animation still plays; the player looks again a moment later.
    if (ui_.Tap(path + "/Window/CloseButton")) {
        ++report_.popupsClosed;
        report_.resumeExp += resumeExp;
        report_.resumeGold += resumeGold;
    }
    return true;
}

GameSimulator::Report GameSimulator::Finish() {
    const auto wallStart = WallClock::now();
    // The window goes away: the lifecycle pauses on the next frame, which stores the fight and saves.
    Rt().Platform().SetInBackground(true);
    Rt().RunFrame();
    wallSeconds_ += std::chrono::duration<double>(WallClock::now() - wallStart).count();

    Report& r = report_;
    auto& game = GameManager::Instance();
    const auto& player = game.PlayerInfo();
    const auto& master = Master::MasterDataManager::Instance();
    const auto& ladder = master.EnemyEncountMaster().param;
    r.endedAt = Rt().Now();
    r.enemyLv = player.EnemyLv();
    r.ladderPosition = player.BattlingEnemyEncountId();
    r.ladderLength = static_cast<int>(ladder.size());
    r.laps = player.EnemyLapCount();
    // Every defeat raises the enemy level by one and steps the ladder by one position.
    r.enemiesDefeated = player.EnemyLv() - startEnemyLv_;
    if (!ladder.empty()) {
        int position = startEncountId_;
        for (int i = 0; i < r.enemiesDefeated; ++i) {
            if (position >= 1 && position <= r.ladderLength && ladder[static_cast<size_t>(position - 1)].IsBoss()) {
                ++r.bossesDefeated;
            }
            position = position % r.ladderLength + 1;
        }
    }
    r.exp = player.Exp();
    r.gold = player.Gold();
    r.crystals = player.CrystalCount();
    r.expGained = r.exp - startExp_;
    r.goldGained = r.gold - startGold_;
    r.crystalsGained = r.crystals - startCrystals_;
    const int ids[2] = {player.BattleCharaId1(), player.BattleCharaId2()};
    for (int slot = 1; slot <= 2; ++slot) {
        const int id = ids[slot - 1];
        if (id == 0) continue;
        CharaReport chara;
        chara.slot = slot;
        chara.id = id;
        if (const auto* row = master.GetBattleCharaMasterById(id)) chara.name = row->Name();
        if (const auto* owned = game.GetBattleCharaOwnDataById(id)) {
            chara.lv = owned->Lv();
            chara.skillLv = owned->Attack2Lv();
            chara.specialSkillLv = owned->Attack3Lv();
        }
        r.charas.push_back(chara);
    }
    for (const auto& feature : features_) {
        if (const auto* skills = dynamic_cast<const Sim::SkillAutoPlayer*>(feature.get())) {
            r.skillsReserved = skills->Reserved();
        }
    }
    r.frames = Rt().Frames().FrameCount();
    r.simulatedSeconds = static_cast<double>(r.frames) / FrameRuntime::kFrameRate;
    r.wallSeconds = wallSeconds_;
    return r;
}

Result<GameSimulator::Report, std::string> GameSimulator::Run(Options options) {
    const double seconds = options.seconds;
    GameSimulator sim(std::move(options));
    VELMORA_TRY_VOID(sim.Start());
    sim.Play(seconds);
    return sim.Finish();
}

std::string GameSimulator::Report::ToText() const {
    std::string out;
    auto line = [&out](std::string_view label, const std::string& value) {
        out += fmt::format("{}: {}\n", label, value);
    };
    line("期間", fmt::format("{} → {}", startedAt.ToString(), endedAt.ToString()));
    line("敵レベル", fmt::format("{}", enemyLv));
    line("出現位置", fmt::format("{} / {} (周回 {})", ladderPosition, ladderLength, laps));
    line("撃破数", fmt::format("{} (ボス {})", enemiesDefeated, bossesDefeated));
    line("経験値", fmt::format("{} (+{})", exp, expGained));
    line("お金", fmt::format("{} (+{})", gold, goldGained));
    line("幻想結晶", fmt::format("{} (+{})", crystals, crystalsGained));
    for (const CharaReport& c : charas) {
        line(fmt::format("キャラ{}", c.slot),
             fmt::format("{} (id {}) Lv {} スキル Lv {} 必殺 Lv {}", c.name, c.id, c.lv, c.skillLv, c.specialSkillLv));
    }
    line("復帰ボーナス",
         resumeMinutes > 0 ? fmt::format("{} 分: 経験値 {} お金 {}", resumeMinutes, resumeExp, resumeGold) : "なし");
    line("ログインボーナス", loginBonusDue ? "あり" : "なし");
    line("スキル予約", fmt::format("{}", skillsReserved));
    line("閉じたポップアップ", fmt::format("{}", popupsClosed));
    line("フレーム", fmt::format("{} ({:.0f} ゲーム秒)", frames, simulatedSeconds));
    line("実時間", fmt::format("{:.3f} 秒", wallSeconds));
    line("速度", fmt::format("{:.0f} 倍", speed()));
    return out;
}

std::string GameSimulator::Report::ToJson() const {
    nlohmann::ordered_json j;
    j["startedAt"] = startedAt.ToString();
    j["endedAt"] = endedAt.ToString();
    j["enemyLv"] = enemyLv;
    j["ladderPosition"] = ladderPosition;
    j["ladderLength"] = ladderLength;
    j["laps"] = laps;
    j["enemiesDefeated"] = enemiesDefeated;
    j["bossesDefeated"] = bossesDefeated;
    j["exp"] = exp;
    j["gold"] = gold;
    j["crystals"] = crystals;
    j["expGained"] = expGained;
    j["goldGained"] = goldGained;
    j["crystalsGained"] = crystalsGained;
    j["charas"] = nlohmann::ordered_json::array();
    for (const CharaReport& c : charas) {
        j["charas"].push_back({{"slot", c.slot},
                               {"id", c.id},
                               {"name", c.name},
                               {"lv", c.lv},
                               {"skillLv", c.skillLv},
                               {"specialSkillLv", c.specialSkillLv}});
    }
    j["resumeReward"] = {{"minutes", resumeMinutes}, {"exp", resumeExp}, {"gold", resumeGold}};
    j["loginBonusDue"] = loginBonusDue;
    j["skillsReserved"] = skillsReserved;
    j["popupsClosed"] = popupsClosed;
    j["frames"] = frames;
    j["simulatedSeconds"] = simulatedSeconds;
    j["wallSeconds"] = wallSeconds;
    j["speed"] = speed();
    return j.dump(2);
}

}  // namespace Velmora
