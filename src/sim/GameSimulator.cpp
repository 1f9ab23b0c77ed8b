#include "sim/GameSimulator.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "app/GameApp.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "core/ResumeReward.h"
#include "core/SaveFileInspector.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "meta/TutorialManager.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "presentation/GetResumeRewardPopupController.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "services/ImageCaptureManager.h"
#include "sim/AutoPlayerFeatures.h"
#include "sim/TutorialAutoPlayer.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;
using WallClock = std::chrono::steady_clock;

// "cannot save in DIR: Permission denied": the folder and the system's reason, without the temporary
// file's name the save's own message carries.
ProgramFailure CannotSave(const std::filesystem::path& dataDir, const std::string& error) {
    const size_t colon = error.rfind(": ");
    const std::string reason = colon == std::string::npos ? error : error.substr(colon + 2);
    return ProgramFailure(fmt::format("cannot save in {}: {}", dataDir.string(), reason), ExitCode::kCannotCreate);
}

constexpr double kStartTimeout = 20;  // game seconds from boot to the battle, at most
// How often the simulated player looks at the screen for pop-ups to close: a quick player, but not
// one that reads a pop-up in less than a fifth of a second.
constexpr int64_t kPopupLookInterval = 6;
// A game minute in which neither the player nor the game moves: the player is stuck.
constexpr int64_t kStuckFrames = 60 * FrameRuntime::kFrameRate;

// The amount a pop-up shows ("{0}"); 0 for anything else.
int ParseAmount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Bosses among `defeats` enemies beaten from ladder position `position` on.
int CountBosses(int position, int defeats) {
    const auto& ladder = Master::MasterDataManager::Instance().EnemyEncountMaster().param;
    const int length = static_cast<int>(ladder.size());
    if (length == 0) return 0;
    int bosses = 0;
    for (int i = 0; i < defeats; ++i) {
        if (position >= 1 && position <= length && ladder[static_cast<size_t>(position - 1)].IsBoss()) ++bosses;
        position = position % length + 1;
    }
    return bosses;
}

// When the save was last left (its pause or its last login), read from its text without starting the game.
std::optional<DateTime> LeftAt(std::string_view saveText) {
    const auto parsed = CommonLibrary::PlayerPrefs::Deserialize(saveText);
    for (const auto& entry : parsed.entries) {
        if (entry.key != CommonLibrary::Define::PLAYERPREFS_KEY_PLAYERINFO) continue;
        const auto* json = std::get_if<std::string>(&entry.value);
        if (json == nullptr) return std::nullopt;
        const auto player = CommonLibrary::PlayerInfo::FromJson(*json);
        if (!player) return std::nullopt;
        const int64_t left = std::max(player->BackGroundTime(), player->LastLoginTime());
        return left > 0 ? std::optional<DateTime>(DateTime(left)) : std::nullopt;
    }
    return std::nullopt;
}

class WallTimer {
public:
    explicit WallTimer(double& total) : total_(total), start_(WallClock::now()) {}
    ~WallTimer() { total_ += std::chrono::duration<double>(WallClock::now() - start_).count(); }
    WallTimer(const WallTimer&) = delete;
    WallTimer& operator=(const WallTimer&) = delete;

private:
    double& total_;
    WallClock::time_point start_;
};

}  // namespace

GameSimulator::GameSimulator(Options options) : options_(std::move(options)) {
    if (options_.autoPlay) {
        features_ = Sim::MakeAutoPlayerFeatures();
    } else {
        // Even a player who only watches the battle goes through the tutorial of a new game first.
        features_.push_back(std::make_unique<Sim::TutorialAutoPlayer>());
    }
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
    // A pop-up of the start (an advertising network's error, say) covers the button: a player closes
    // it first.
    if (ClosePopups()) return false;
    // Refused while the title is still covered by its fade: try again next frame.
    return static_cast<bool>(ui_.Tap("Title/StartButton"));
}

bool GameSimulator::BattleReady() {
    // A new game's tutorial first shows its own screen and leads the player into the battle.
    if (TutorialManager::IsValid()) StepFeatures();
    return Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_BATTLE) &&
           !TransitionManager::Instance().IsFading();
}

Result<void, ProgramFailure> GameSimulator::CreateRuntime() {
    std::error_code ec;
    const auto savePath = options_.dataDir / std::string(CommonLibrary::PlayerPrefs::kFileName);
    if (std::filesystem::exists(options_.dataDir, ec) && !std::filesystem::is_directory(options_.dataDir, ec)) {
        return Err{ProgramFailure(fmt::format("{} is not a folder", options_.dataDir.string()), ExitCode::kCannotCreate)};
    }
    const bool hasSave = std::filesystem::exists(savePath, ec);
    // A folder that may not be looked into is not a folder without a save.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        return Err{ProgramFailure(fmt::format("cannot read {}: {}", options_.dataDir.string(), ec.message()),
                                  ExitCode::kNoInput)};
    }
    if (hasSave) {
        if (auto readable = DataDirectory(options_.dataDir).Read(CommonLibrary::PlayerPrefs::kFileName); !readable) {
            return Err{ProgramFailure(fmt::format("{}; it was left untouched and nothing was played", readable.error()),
                                      ExitCode::kNoInput)};
        }
    }
    const Sim::UiScriptHeader* header = options_.script ? &options_.script->Header() : nullptr;
    std::optional<DateTime> start = options_.now;
    uint64_t seed = options_.seed;
    if (options_.replay) {
        if (hasSave) {
            return Err{ProgramFailure(fmt::format("{} already holds a save; a replay starts from the save it recorded",
                                                  options_.dataDir.string()),
                                      ExitCode::kCannotCreate)};
        }
        if (!header->now || !header->seed || (!header->save && !header->newGame)) {
            return Err{ProgramFailure("the recording lacks its @seed, @now or @save line", ExitCode::kDataError)};
        }
        start = header->now;
        seed = *header->seed;
    } else {
        if (options_.createNew && hasSave) {
            return Err{ProgramFailure(fmt::format("{} already holds a save; --new would replace it", options_.dataDir.string()),
                                      ExitCode::kCannotCreate)};
        }
        if (!options_.createNew && !hasSave) {
            return Err{ProgramFailure(fmt::format("no save in {}; start a new game with --new", options_.dataDir.string()),
                                      ExitCode::kNoInput)};
        }
        if (header != nullptr && !start) start = header->now;
        if (header != nullptr && header->seed) seed = *header->seed;
    }
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) {
        return Err{ProgramFailure(fmt::format("cannot save in {}: {}", options_.dataDir.string(), ec.message()),
                                  ExitCode::kCannotCreate)};
    }
    // Another copy of the game (or another simulator) on the same folder would save over this one.
    auto lock = DataDirectory(options_.dataDir).LockExclusive();
    if (!lock) return Err{lock.error()};
    dataLock_ = std::move(*lock);
    if (options_.replay && header->save) {
        std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
        out << *header->save;
        out.close();
        if (!out) {
            return Err{ProgramFailure(fmt::format("the recorded save could not be written to {}", savePath.string()),
                                      ExitCode::kCannotCreate)};
        }
    }

    runtime_ = Runtime::Headless(options_.dataDir, start.value_or(SystemClock().Now()), seed);
    if (options_.pollTimers) Rt().Frames().SetTimerStepping(FrameRuntime::TimerStepping::Polled);
    runtime_->Platform().SetScreenSize(options_.screenSize);
    if (header != nullptr && header->gpu) Rt().Headless()->SetGpuName(*header->gpu);
    if (header != nullptr && header->screen) Rt().Platform().SetScreenSize(*header->screen);
    // The game saves after every defeated enemy; waiting for the disk each time would make the disk,
    // not the game, set the pace. Saves stay atomic.
    Rt().Data().SetFlushToDisk(false);
    // A script starts the game exactly as the desktop does: nothing of the game exists before it.
    if (options_.script) {
        // Without a time of its own it resumes the save where it was left, as a run without --now does:
        // no time away, so no resume reward and no login day the save did not have.
        if (!start && !options_.createNew && !options_.replay) {
            const auto text = Rt().Data().Read(CommonLibrary::PlayerPrefs::kFileName);
            if (text && text->has_value()) {
                if (auto left = LeftAt(**text)) Rt().Headless()->FakeWallClock().Set(*left);
            }
        }
        return {};
    }
    // Nothing is drawn: labels over the field need no place on the screen.
    UI::Stage::Instance().SetPlacesOnlyWhenDrawn(true);
    // The day's shared screenshot is saved anew each day over the day before's: only the last of the
    // run is painted and written, when the run ends.
    ImageCaptureManager::Instance().SetHoldsPicturesBack(true);
    auto& game = GameManager::Instance();
    if (game.Store().IsUnreadable()) {
        // Nothing is written: the file stays as it is, for the player's copy of the game to keep aside.
        return Err{ProgramFailure(
            fmt::format("the save in {} cannot be read ({}); it was left untouched and nothing was played",
                        options_.dataDir.string(),
                        CommonLibrary::SaveFileInspector::TerminalText(game.Store().UnreadableReason())),
            ExitCode::kDataError)};
    }
    if (!start) {
        // No time away: the game resumes at the moment it was last left.
        const auto& player = game.PlayerInfo();
        const int64_t left = std::max(player.BackGroundTime(), player.LastLoginTime());
        if (left > 0) Rt().Headless()->FakeWallClock().Set(DateTime(left));
    }
    return {};
}

void GameSimulator::TakeBeginSnapshot() {
    const auto& player = GameManager::Instance().PlayerInfo();
    report_.ladderLength = static_cast<int>(Master::MasterDataManager::Instance().EnemyEncountMaster().param.size());
    // The ladder walk of the first day starts where the save stands.
    counts_.enemyLv = player.EnemyLv();
    counts_.ladderPosition = player.BattlingEnemyEncountId();
    report_.begin = TakeSnapshot(Rt().Now().Date());
    counts_ = report_.begin;
    ++counts_.sessions;  // the one the run starts with
    nextMidnight_ = Rt().Now().Date() + TimeSpan::FromDays(1);
}

Result<void, ProgramFailure> GameSimulator::Start() {
    WallTimer timer(wallSeconds_);
    VELMORA_TRY_VOID(CreateRuntime());
    if (options_.script) {
        // A new game's player who has been through the tutorial before starts in the battle, as without
        // a script.
        if (options_.createNew && options_.skipTutorial) {
            auto& game = GameManager::Instance();
            game.PlayerInfo().SetIsTutorialEnd(true);
            game.SaveData();
        }
        StartGame();
        return {};  // the script runs every frame from here on
    }
    auto& game = GameManager::Instance();
    if (options_.createNew) {
        if (options_.skipTutorial) game.PlayerInfo().SetIsTutorialEnd(true);
        // The first start's save: the new game's records as they stand.
        game.SaveData();
        if (!game.SaveError().empty()) return Err{CannotSave(options_.dataDir, game.SaveError())};
    }
    // A plan's first session may lie ahead: the game is started then.
    if (options_.plan) {
        sessions_ = options_.plan->Sessions(Rt().Now(), options_.days);
        if (sessions_.empty()) return Err{ProgramFailure("the plan has no session in the days to play", ExitCode::kUsage)};
        Rt().Headless()->FakeWallClock().Set(sessions_.front().start);
    }
    TakeBeginSnapshot();
    StartGame();
    Rt().RunFrame();  // the login and resume check of the start
    report_.loginBonusDue = game.IsLoginBonusProcessRequired();
    pendingResumeMinutes_ = game.ResumeBonusMinutes();

    // A save that failed on the way shows its pop-up over the screens: that, not the screen, is the reason.
    if (!RunUntil(&GameSimulator::TitleReady, kStartTimeout)) {
        if (game.FailedSaveCount() > 0) return Err{CannotSave(options_.dataDir, game.LastSaveFailure())};
        return Err{fmt::format("the title's start button could not be tapped:\n{}", ui_.DumpTree())};
    }
    if (!RunUntil(&GameSimulator::BattleReady, kStartTimeout)) {
        if (game.FailedSaveCount() > 0) return Err{CannotSave(options_.dataDir, game.LastSaveFailure())};
        return Err{fmt::format("the battle screen did not come up:\n{}", ui_.DumpTree())};
    }
    return {};
}

void GameSimulator::Play(double seconds) {
    WallTimer timer(wallSeconds_);
    const int64_t end = Rt().Frames().FrameCount() + std::llround(seconds * FrameRuntime::kFrameRate);
    while (Rt().Frames().FrameCount() < end && !Stopped()) PlayFrame();
}

void GameSimulator::PlayUntil(DateTime end) {
    WallTimer timer(wallSeconds_);
    while (Rt().Now() < end && !Stopped()) PlayFrame();
}

void GameSimulator::PlayFrame() {
    Rt().RunFrame();
    PlayerStep();
    WatchForStall();
    if (Rt().Now() >= nextMidnight_) CloseDay();
}

void GameSimulator::WatchForStall() {
    const int64_t frame = Rt().Frames().FrameCount();
    const auto& player = GameManager::Instance().PlayerInfo();
    const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
    const std::array<int64_t, 6> progress = {
        static_cast<int64_t>(ui_.GesturesMade()), player.EnemyLv(), player.Exp(), player.Gold(), player.CrystalCount(),
        enemy != nullptr ? enemy->Hp() : -1};
    if (progress != lastProgress_ || lastProgressFrame_ == 0) {
        lastProgress_ = progress;
        lastProgressFrame_ = frame;
        return;
    }
    if (frame - lastProgressFrame_ < kStuckFrames) return;
    stuck_ = fmt::format(
        "the simulated player is stuck: for a game minute nothing it tried reached the screen and the game "
        "stood still (enemy level {}). In the way: {}",
        player.EnemyLv(), WhatIsInTheWay());
}

std::string GameSimulator::WhatIsInTheWay() const {
    std::vector<std::string> parts;
    const auto& popups = PopupManager::Instance().ActivePopups();
    if (!popups.empty()) {
        std::string names;
        for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
            names += names.empty() ? (*it)->Name() : ", over " + (*it)->Name();
        }
        parts.push_back(fmt::format("the pop-up {}", names));
    }
    if (const TutorialManager* tutorial = TutorialManager::Instance(); TutorialManager::IsValid()) {
        if (const UI::Button* button = tutorial->WaitingButton()) {
            parts.push_back(fmt::format("the tutorial's guide, waiting for a tap on {}", button->Name()));
        } else if (tutorial->IsWaitingForUserOperation()) {
            parts.push_back(fmt::format("the tutorial's guide, waiting for {}", tutorial->WaitingEventName()));
        } else {
            parts.push_back("the tutorial's guide, waiting for a tap on its message");
        }
    }
    if (TransitionManager::Instance().IsFading()) parts.push_back("a fade that does not end");
    std::string screens;
    for (const std::string& name : Scene::SceneManager::Instance().LoadedNames()) {
        screens += screens.empty() ? name : ", " + name;
    }
    parts.push_back(fmt::format("the screens {}", screens.empty() ? "(none)" : screens));
    std::string text;
    for (const std::string& part : parts) text += text.empty() ? part : "; " + part;
    return text;
}

void GameSimulator::PlayerStep() {
    const int64_t frame = Rt().Frames().FrameCount();
    auto& game = GameManager::Instance();
    // Set by the return's check, taken when the pop-up pays it.
    if (const int minutes = game.ResumeBonusMinutes(); minutes > 0) pendingResumeMinutes_ = minutes;
    if (PopupManager::Instance().HasActivePopup()) NoteResumeReward();
    // The features come first: one that answers a pop-up itself (the resume reward's video) gets the
    // chance before the closer. A feature in the middle of a flow answers its own pop-ups.
    StepFeatures();
    // A pop-up that opened over a feature's flow (the login calendar over a menu) and has held everything
    // still for half a minute is closed as well, as a player would.
    const bool waitedLong = frame - lastProgressFrame_ >= kStuckFrames / 2;
    if ((busyFeature_ == nullptr || waitedLong) && frame % kPopupLookInterval == 0) ClosePopups();
}

void GameSimulator::NoteResumeReward() {
    for (PopupControllerBase* popup : PopupManager::Instance().ActivePopups()) {
        auto* resume = dynamic_cast<GetResumeRewardPopupController*>(popup);
        if (resume == nullptr) continue;
        if (!notedResumePopup_.expired() && notedResumePopup_.lock() == resume->Token().lock()) return;
        notedResumePopup_ = resume->Token();
        ++counts_.resumeRewards;
        counts_.resumeMinutes += pendingResumeMinutes_;
        pendingResumeMinutes_ = 0;
        counts_.resumeExp += ParseAmount(resume->ExpText().PlainText());
        counts_.resumeGold += ParseAmount(resume->GoldText().PlainText());
        return;
    }
}

void GameSimulator::StepFeatures() {
    if (features_.empty()) return;
    Sim::AutoPlayContext context{ui_, Rt(), Rt().Frames().FrameCount(), options_.watchVideos};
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
    // Refused while its show animation still plays; the player looks again a moment later.
    if (ui_.Tap(fmt::format("PopupManager/PopupHolder/{}/Window/CloseButton", top->Name()))) ++counts_.popupsClosed;
    return true;
}

void GameSimulator::GoToBackground() {
    // The window goes away: the lifecycle pauses on the next frame, which stores the fight and saves.
    Rt().Platform().SetInBackground(true);
    Rt().RunFrame();
    ++counts_.pauses;
}

void GameSimulator::LeaveUntil(DateTime at) {
    WallTimer timer(wallSeconds_);
    GoToBackground();
    // Nothing happens while the game is away: the days that end meanwhile end as it was left.
    while (nextMidnight_ <= at) CloseDay();
    if (at > Rt().Now()) Rt().Headless()->FakeWallClock().Set(at);
    // What the return's check will pay for (it is paid, and cleared, within the return's frames).
    pendingResumeMinutes_ =
        CommonLibrary::ResumeReward::BonusMinutes(GameManager::Instance().PlayerInfo().BackGroundTime(), Rt().Now());
    Rt().Platform().SetInBackground(false);
    ++counts_.returns;
    ++counts_.sessions;
}

Sim::Snapshot GameSimulator::TakeSnapshot(DateTime date) const {
    Sim::Snapshot s = counts_;
    auto& game = GameManager::Instance();
    const auto& player = game.PlayerInfo();
    const auto& master = Master::MasterDataManager::Instance();
    s.at = runtime_->Now();
    s.date = date;
    s.enemyLv = player.EnemyLv();
    s.ladderPosition = player.BattlingEnemyEncountId();
    s.laps = player.EnemyLapCount();
    s.exp = player.Exp();
    s.gold = player.Gold();
    s.crystals = player.CrystalCount();
    s.loginDays = player.TotalLoginCount();
    s.playMinutes = player.TotalPlayMinutes();
    s.expEarned = player.EarnedSinceStart().exp;
    s.goldEarned = player.EarnedSinceStart().gold;
    s.crystalsEarned = player.EarnedSinceStart().crystals;
    // Every defeat raises the enemy level by one and steps the ladder by one position.
    const int defeats = std::max(0, s.enemyLv - counts_.enemyLv);
    s.enemiesDefeated = counts_.enemiesDefeated + defeats;
    s.bossesDefeated = counts_.bossesDefeated + CountBosses(counts_.ladderPosition, defeats);
    s.frames = runtime_->Frames().FrameCount();
    const int ids[2] = {player.BattleCharaId1(), player.BattleCharaId2()};
    s.charas.clear();
    for (int slot = 1; slot <= 2; ++slot) {
        const int id = ids[slot - 1];
        if (id == 0) continue;
        Sim::CharaFigures chara;
        chara.slot = slot;
        chara.id = id;
        if (const auto* row = master.GetBattleCharaMasterById(id)) chara.name = row->Name();
        if (const auto* owned = game.GetBattleCharaOwnDataById(id)) {
            chara.lv = owned->Lv();
            chara.skillLv = owned->Attack2Lv();
            chara.specialSkillLv = owned->Attack3Lv();
        }
        s.charas.push_back(chara);
    }
    nlohmann::ordered_json features = nlohmann::ordered_json::object();
    for (const auto& feature : features_) feature->Report(features);
    s.features = features.dump();
    s.statistics = CommonLibrary::StatisticsRecorder::Instance().Figures().ToJson();
    return s;
}

void GameSimulator::CloseDay() {
    Sim::Snapshot day = TakeSnapshot(nextMidnight_ - TimeSpan::FromDays(1));
    // The counts carry on from where the day ended (the ladder walk for the bosses, too).
    counts_ = day;
    report_.days.push_back(std::move(day));
    nextMidnight_ = nextMidnight_ + TimeSpan::FromDays(1);
}

GameSimulator::Report GameSimulator::Finish() {
    if (report_.begin.at == DateTime()) TakeBeginSnapshot();  // a script without a step
    {
        WallTimer timer(wallSeconds_);
        GoToBackground();
        ImageCaptureManager::Instance().WriteHeldPictures();
    }
    // The day the run ends in, unless it ended right at its midnight with nothing played.
    const DateTime dayStart = nextMidnight_ - TimeSpan::FromDays(1);
    if (report_.days.empty() || Rt().Now() > dayStart) CloseDay();
    report_.wallSeconds = wallSeconds_;
    return report_;
}

bool GameSimulator::SaveFailed() const { return GameManager::Instance().FailedSaveCount() > 0; }

std::optional<std::string> GameSimulator::SaveFailure() {
    const auto& game = GameManager::Instance();
    if (game.FailedSaveCount() == 0) return std::nullopt;
    // Any failure counts: a later save that went through does not bring back what the failed one lost
    // had the game stopped in between.
    return fmt::format("{} of the run's saves failed, the latest with: {}", game.FailedSaveCount(),
                       game.LastSaveFailure());
}

GameSimulator::Outcome GameSimulator::RunAndReport(Options options) {
    GameSimulator sim(std::move(options));
    if (auto started = sim.Start(); !started) return {std::nullopt, started.error()};
    if (sim.options_.plan) {
        const auto& sessions = sim.sessions_;
        for (size_t i = 0; i < sessions.size() && !sim.Stopped(); ++i) {
            sim.PlayUntil(sessions[i].start + sessions[i].length);
            if (i + 1 < sessions.size() && !sim.Stopped()) sim.LeaveUntil(sessions[i + 1].start);
        }
    } else {
        sim.Play(sim.options_.seconds);
    }
    const DateTime stoppedAt = sim.Rt().Now();
    // What was played is saved and reported, also when the run stopped early.
    Outcome outcome{sim.Finish(), {}};
    if (sim.SaveFailed()) {
        outcome.failure = ProgramFailure(fmt::format("the game could not be saved at {}, so the run stopped there: {}",
                                                     stoppedAt.ToString(), GameManager::Instance().LastSaveFailure()),
                                         ExitCode::kCannotCreate);
    } else if (sim.stuck_) {
        // The simulated player itself went wrong: it met a screen it does not know how to get past.
        outcome.failure = ProgramFailure(*sim.stuck_, ExitCode::kSoftware);
    }
    return outcome;
}

Result<GameSimulator::Report, ProgramFailure> GameSimulator::Run(Options options) {
    Outcome outcome = RunAndReport(std::move(options));
    if (outcome.failure) return Err{std::move(*outcome.failure)};
    return std::move(*outcome.played);
}

Result<GameSimulator::Report, Sim::UiScriptRunner::Failure> GameSimulator::RunScript(Options options) {
    options.autoPlay = false;  // the script is the player
    options.plan.reset();
    GameSimulator sim(std::move(options));
    if (auto started = sim.Start(); !started) {
        return Err{Sim::UiScriptRunner::Failure{0, "", started.error().why, started.error().exitCode}};
    }
    Sim::UiScriptRunner::Hooks hooks;
    hooks.advanceClock = [&sim](TimeSpan away) { sim.Rt().Headless()->FakeWallClock().Advance(away); };
    // The game exists once the first step has run frames: the report counts from there.
    hooks.afterStep = [&sim, first = true](const Sim::UiScriptStep&) mutable {
        if (!std::exchange(first, false)) return;
        sim.TakeBeginSnapshot();
    };
    {
        WallTimer timer(sim.wallSeconds_);
        VELMORA_TRY_VOID(Sim::UiScriptRunner(sim.ui_, std::move(hooks)).Run(*sim.options_.script));
    }
    Report report = sim.Finish();
    if (auto failure = sim.SaveFailure()) {
        return Err{Sim::UiScriptRunner::Failure{0, "", fmt::format("the game could not be saved: {}", *failure),
                                                ExitCode::kCannotCreate}};
    }
    return report;
}

}  // namespace Velmora
