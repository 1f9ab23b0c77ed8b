// velmora-save: creates, dumps and checks save files with the game's own code.
//   velmora-save new --data-dir DIR [--now "YYYY-MM-DD HH:MM:SS"]
//   velmora-save dump FILE
//   velmora-save check FILE
//   velmora-save backup --data-dir DIR          backs the save up to the cloud, prints its code and password
//   velmora-save restore CODE PASSWORD --data-dir DIR   replaces the save by a cloud backup (the old one kept aside)
//   velmora-save export FILE                    prints the save as one line of text (a save code)
//   velmora-save import CODE --data-dir DIR     replaces the save of DIR by a save code ("-": stdin)
// The cloud commands run the game's own backup and restore, against the server of config.toml.
// Exit codes (platform/ExitCode.h): 64 usage, 65 a save or code that does not read, 66 no save to read,
// 69 the backup server failed, 73 the save cannot be written or would be replaced, 75 the folder is in
// use (or the next backup is not due yet).
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/CommandLine.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "core/SaveFileInspector.h"
#include "platform/Clock.h"
#include "platform/Owner.h"
#include "platform/Runtime.h"
#include "services/CloudBackupManager.h"
#include "services/CloudProcedures.h"
#include "services/SaveCode.h"
#include "services/SaveImport.h"

namespace {

using Velmora::ExitCode::kCannotCreate;
using Velmora::ExitCode::kDataError;
using Velmora::ExitCode::kIoError;
using Velmora::ExitCode::kNoInput;
using Velmora::ExitCode::kUnavailable;
using Velmora::ExitCode::kUsage;

int Fail(const Velmora::ProgramFailure& failure) {
    fmt::print(stderr, "velmora-save: {}\n", failure.why);
    return failure.exitCode;
}

// The file's text, or why there is none to check: a directory or an empty file is no save.
Velmora::Result<std::string, Velmora::ProgramFailure> ReadSaveFile(const std::string& path) {
    using Velmora::ProgramFailure;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return Velmora::Err{ProgramFailure(fmt::format("{}: cannot be read: {}", path, ec.message()), kNoInput)};
    }
    if (!std::filesystem::exists(status)) return Velmora::Err{ProgramFailure(fmt::format("{}: no such file", path), kNoInput)};
    if (std::filesystem::is_directory(status)) {
        return Velmora::Err{ProgramFailure(fmt::format("{}: is a directory, not a save", path), kNoInput)};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return Velmora::Err{ProgramFailure(fmt::format("{}: is not a file", path), kNoInput)};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Velmora::Err{ProgramFailure(fmt::format("{}: cannot be opened: {}", path, std::strerror(errno)), kNoInput)};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Velmora::Err{ProgramFailure(fmt::format("{}: cannot be read", path), kNoInput)};
    if (text.str().empty()) return Velmora::Err{ProgramFailure(fmt::format("{}: is empty, not a save", path), kDataError)};
    return text.str();
}

int New(const std::string& dataDir, const std::string& nowText) {
    Velmora::DateTime now = Velmora::SystemClock().Now();
    if (!nowText.empty()) {
        const auto parsed = Velmora::DateTime::Parse(nowText);
        if (!parsed) {
            fmt::print(stderr, "velmora-save: --now wants \"YYYY-MM-DD HH:MM:SS\", got \"{}\"\n", nowText);
            return kUsage;
        }
        now = *parsed;
    }
    // A game playing from the folder would save over the new file.
    auto lock = Velmora::DataDirectory(dataDir).LockExclusive();
    if (!lock) return Fail(lock.error());
    auto runtime = Velmora::Runtime::Headless(dataDir, now);
    if (runtime->Data().Exists(CommonLibrary::PlayerPrefs::kFileName)) {
        fmt::print(stderr, "velmora-save: {} already holds a save; not replacing it\n",
                   runtime->Data().PathOf(CommonLibrary::PlayerPrefs::kFileName).string());
        return kCannotCreate;
    }
    // The game's first start: creating the manager loads (here: makes the first-start records), then
    // the first save writes them.
    auto& game = CommonLibrary::GameManager::Instance();
    game.SaveData();
    const auto path = runtime->Data().PathOf(CommonLibrary::PlayerPrefs::kFileName);
    if (!game.SaveError().empty()) {
        fmt::print(stderr, "velmora-save: could not write {}: {}\n", path.string(), game.SaveError());
        return kCannotCreate;
    }
    fmt::print("{}\n", path.string());
    return 0;
}

int Dump(const std::string& file) {
    const auto text = ReadSaveFile(file);
    if (!text) return Fail(text.error());
    const CommonLibrary::SaveFileInspector inspector(*text);
    auto dump = inspector.Dump();
    if (!dump) {
        fmt::print(stderr, "velmora-save: {}: {}\n", file, dump.error());
        return kDataError;
    }
    std::fwrite(dump->data(), 1, dump->size(), stdout);
    return 0;
}

int Check(const std::string& file) {
    const auto text = ReadSaveFile(file);
    if (!text) return Fail(text.error());
    const CommonLibrary::SaveFileInspector inspector(*text);
    for (const auto& problem : inspector.Problems()) {
        fmt::print(stderr, "{}: {}: {}\n", file, problem.Where(), problem.why);
    }
    if (!inspector.Problems().empty()) return kDataError;
    fmt::print("{}: every record reads\n", file);
    return 0;
}

// A headless game on the data directory at the machine's time, as the desktop would start it, but
// without counting a login day: the tool only carries the save.
std::unique_ptr<Velmora::Runtime> CloudRuntime(const std::string& dataDir) {
    auto runtime = Velmora::Runtime::Headless(dataDir, Velmora::SystemClock().Now());
    CommonLibrary::GameManager::Instance().SetIsResumed(false);
    return runtime;
}

// Steps the game at its real pace (so that its clock keeps the machine's time) until `done` and every
// request sent has its answer (the restore stamp is sent without waiting for it), within a bound far
// above the requests' own time-outs.
bool RunUntilDone(Velmora::Runtime& runtime, const bool& done) {
    auto& cloud = Velmora::CloudBackupManager::Instance();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(Velmora::FrameRuntime::kFrameDelta));
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(cloud.Settings().timeoutSeconds * 30 + 10);
    auto next = std::chrono::steady_clock::now();
    while ((!done || cloud.PendingRequests() > 0) && std::chrono::steady_clock::now() < limit) {
        next += frame;
        std::this_thread::sleep_until(next);
        runtime.RunFrame();
    }
    return done;
}

// What went wrong, in English for the command line, then in the game's own words.
std::string CloudFailure(Velmora::CloudErrorType error, bool restoring) {
    using Velmora::CloudErrorType;
    std::string english;
    switch (error) {
        case CloudErrorType::Cancelled: english = "cancelled"; break;
        case CloudErrorType::CannotConnect: english = "the backup server cannot be reached"; break;
        case CloudErrorType::InsertDataFailed:
            english = restoring ? "the backup could not be restored (nothing was changed)" : "the backup failed";
            break;
        case CloudErrorType::DataNotFound:
        case CloudErrorType::PasswordIncorrect: english = "wrong code or password"; break;
        case CloudErrorType::RestoreInvalid: english = "this backup was restored less than 24 hours ago"; break;
        case CloudErrorType::TooManyAttempts:
            english = "too many wrong passwords for this code or from this machine; try again later";
            break;
        case CloudErrorType::UserCodeGenerationLimitOver: english = "the server found no free code; try again later"; break;
        default: english = "the server refused"; break;
    }
    std::string japanese(restoring ? Velmora::CloudMessages::Restore(error) : Velmora::CloudMessages::Backup(error));
    std::replace(japanese.begin(), japanese.end(), '\n', ' ');
    return fmt::format("velmora-save: {}: {}", english, japanese);
}

// The folder for the cloud commands, held against a game or another tool saving into it meanwhile.
Velmora::Result<Velmora::DataDirectory::Lock, Velmora::ProgramFailure> LockForCloud(const Velmora::DataDirectory& data) {
    auto lock = data.LockExclusive();
    if (!lock && lock.error().exitCode == Velmora::ExitCode::kInUse) {
        return Velmora::Err{Velmora::ProgramFailure(fmt::format("{}; close the game playing from it first", lock.error().why),
                                                    Velmora::ExitCode::kInUse)};
    }
    return lock;
}

int Backup(const std::string& dataDir) {
    const Velmora::DataDirectory data(dataDir);
    auto lock = LockForCloud(data);
    if (!lock) return Fail(lock.error());
    auto runtime = CloudRuntime(dataDir);
    if (!runtime->Data().Exists(CommonLibrary::PlayerPrefs::kFileName)) {
        fmt::print(stderr, "velmora-save: {} holds no save to back up\n", dataDir);
        return kNoInput;
    }
    auto& game = CommonLibrary::GameManager::Instance();
    if (game.Store().IsUnreadable()) {
        fmt::print(stderr, "velmora-save: the save in {} does not read; not backing it up\n", dataDir);
        return kDataError;
    }
    const auto& player = game.PlayerInfo();
    if (player.IsWithInNextBackUpTime()) {
        // The backup pop-up's own words: the time left until the next backup.
        const int64_t seconds = (player.NextBackUpValidDateTime() - runtime->Now()).Ticks() / Velmora::TimeSpan::kTicksPerSecond;
        fmt::print(stderr, "velmora-save: the next backup is allowed 24 hours after the last: あと{0:02}:{1:02}:{2:02}\n",
                   (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
        return Velmora::ExitCode::kInUse;  // try again later
    }
    Velmora::Owner owner;
    bool done = false;
    std::optional<Velmora::CloudErrorType> error;
    Velmora::CloudBackupProcedure::Run(
        owner, [&] { done = true; },
        [&](Velmora::CloudErrorType e) {
            error = e;
            done = true;
        });
    if (!RunUntilDone(*runtime, done)) error = Velmora::CloudErrorType::CannotConnect;
    if (error) {
        fmt::print(stderr, "{}\n", CloudFailure(*error, false));
        return kUnavailable;
    }
    game.SaveDataImmediately();
    // A write that failed leaves the store changed: flushing again says so.
    if (auto flushed = game.Store().Flush(); !flushed) {
        fmt::print(stderr, "velmora-save: backed up, but {} could not be written ({}); keep the code and password below\n",
                   runtime->Data().PathOf(CommonLibrary::PlayerPrefs::kFileName).string(), flushed.error());
    }
    fmt::print("code: {}\npassword: {}\n", player.BackUpUserCode(), player.BackUpPassword());
    return 0;
}

bool AreDigits(const std::string& text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the folder can take a restored save, found out before the server is asked (a restore the
// server granted counts for its day): the save's place holds a file or nothing, and a file can be
// written beside it. The old save is kept aside on the way; returns its name ("" when there was none).
Velmora::Result<std::string> PrepareForRestore(const Velmora::DataDirectory& data) {
    auto old = data.Read(CommonLibrary::PlayerPrefs::kFileName);
    if (!old) return Velmora::Err{old.error()};
    if (*old) {
        const std::string aside = Velmora::SaveImport::AsideName(data, "restore", Velmora::SystemClock().Now());
        if (auto kept = data.WriteAtomic(aside, **old); !kept) {
            return Velmora::Err{fmt::format("the save could not be kept aside ({})", kept.error())};
        }
        return aside;
    }
    const std::string probe = ".velmora-save-write-check";
    if (auto written = data.WriteAtomic(probe, "restore\n"); !written) {
        return Velmora::Err{fmt::format("{} cannot be written ({})", data.Root().string(), written.error())};
    }
    std::error_code ec;
    std::filesystem::remove(data.PathOf(probe), ec);
    return std::string();
}

int Restore(const std::string& userCode, const std::string& password, const std::string& dataDir) {
    if (userCode.empty() || password.empty()) {
        fmt::print(stderr, "velmora-save: a code and a password are needed: {}\n", Velmora::CloudMessages::kRequired);
        return kUsage;
    }
    if (!AreDigits(userCode, CommonLibrary::Define::BACKUP_USERCODE_LENGTH) ||
        !AreDigits(password, CommonLibrary::Define::BACKUP_PASSWORD_LENGTH)) {
        fmt::print(stderr, "velmora-save: a code is {} digits and a password {}: {}\n",
                   CommonLibrary::Define::BACKUP_USERCODE_LENGTH, CommonLibrary::Define::BACKUP_PASSWORD_LENGTH,
                   Velmora::CloudMessages::Restore(Velmora::CloudErrorType::PasswordIncorrect));
        return kUsage;
    }
    const Velmora::DataDirectory data(dataDir);
    auto lock = LockForCloud(data);
    if (!lock) {
        fmt::print(stderr, "velmora-save: {}; nothing was asked of the server\n", lock.error().why);
        return lock.error().exitCode;
    }
    auto runtime = CloudRuntime(dataDir);
    auto& game = CommonLibrary::GameManager::Instance();
    if (game.PlayerInfo().IsTutorialEnd()) {
        // The title screen offers a restore only to a game that has not begun.
        fmt::print(stderr, "velmora-save: the game in {} is past its tutorial; a restore would replace it\n", dataDir);
        return kCannotCreate;
    }
    const auto aside = PrepareForRestore(data);
    if (!aside) {
        fmt::print(stderr, "velmora-save: {}; nothing was asked of the server\n", aside.error());
        return kCannotCreate;
    }
    Velmora::Owner owner;
    bool done = false;
    std::optional<Velmora::CloudErrorType> error;
    Velmora::CloudRestoreProcedure::Run(
        owner, userCode, password, [&] { done = true; },
        [&](Velmora::CloudErrorType e) {
            error = e;
            done = true;
        });
    if (!RunUntilDone(*runtime, done)) error = Velmora::CloudErrorType::CannotConnect;
    if (error) {
        // The save is as it was: its copy aside is not needed.
        std::error_code ec;
        if (!aside->empty()) std::filesystem::remove(data.PathOf(*aside), ec);
        fmt::print(stderr, "{}\n", CloudFailure(*error, true));
        return kUnavailable;
    }
    fmt::print("{}\n", data.PathOf(CommonLibrary::PlayerPrefs::kFileName).string());
    if (!aside->empty()) fmt::print("the save it replaced: {}\n", data.PathOf(*aside).string());
    return 0;
}

int Export(const std::string& file) {
    const auto text = ReadSaveFile(file);
    if (!text) return Fail(text.error());
    // A code is only worth handing on when the save in it reads.
    const CommonLibrary::SaveFileInspector inspector(*text);
    if (!inspector.Problems().empty()) {
        const auto& problem = inspector.Problems().front();
        fmt::print(stderr, "velmora-save: {}: {}: {}; not exporting it\n", file, problem.Where(), problem.why);
        return kDataError;
    }
    // A code is handed on: it carries no cloud backup's code and password.
    const auto anonymous = Velmora::SaveImport::WithoutBackupIdentity(*text);
    if (!anonymous) {
        fmt::print(stderr, "velmora-save: {}: {}; not exporting it\n", file, anonymous.error());
        return kDataError;
    }
    fmt::print("{}\n", Velmora::SaveCode::Encode(*anonymous));
    return 0;
}

int Import(std::string code, const std::string& dataDir) {
    if (code == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        code = in.str();
    }
    // Everything is checked before anything on the disk changes.
    auto save = Velmora::SaveImport::Check(code);
    if (!save) {
        fmt::print(stderr, "velmora-save: {}; nothing was changed\n", save.error().why);
        return kDataError;
    }
    const Velmora::DataDirectory data(dataDir);
    auto lock = data.LockExclusive();
    if (!lock) return Fail(lock.error());
    auto old = data.Read(CommonLibrary::PlayerPrefs::kFileName);
    if (!old) {
        fmt::print(stderr, "velmora-save: {}; nothing was changed\n", old.error());
        return kNoInput;
    }
    std::string keptAt;
    if (*old) {
        // The replaced save stays beside the new one, whole, until the player removes it.
        const std::string aside = Velmora::SaveImport::BeforeImportName(data, Velmora::SystemClock().Now());
        if (auto kept = data.WriteAtomic(aside, **old); !kept) {
            fmt::print(stderr, "velmora-save: the old save could not be kept aside ({}); nothing was changed\n", kept.error());
            return kCannotCreate;
        }
        keptAt = data.PathOf(aside).string();
    }
    if (auto written = data.WriteAtomic(CommonLibrary::PlayerPrefs::kFileName, *save); !written) {
        fmt::print(stderr, "velmora-save: {}; the old save is unchanged\n", written.error());
        return kCannotCreate;
    }
    fmt::print("{}\n", data.PathOf(CommonLibrary::PlayerPrefs::kFileName).string());
    if (!keptAt.empty()) fmt::print("the save it replaced: {}\n", keptAt);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"velmora-save: creates, dumps, checks, exports and imports Velmora save files"};
    app.require_subcommand(1);

    std::string dataDir;
    std::string nowText;
    auto* newCommand = app.add_subcommand("new", "create the save of a first start in DIR");
    newCommand->add_option("--data-dir", dataDir, "the data directory to create A.dat in")->required();
    newCommand->add_option("--now", nowText, "the local time of the first start, \"YYYY-MM-DD HH:MM:SS\"");

    std::string dumpFile;
    auto* dumpCommand = app.add_subcommand("dump", "print the save as readable JSON, masks removed");
    dumpCommand->add_option("FILE", dumpFile, "the save file (A.dat)")->required();

    std::string checkFile;
    auto* checkCommand = app.add_subcommand("check", "exit 0 when every record of the save reads");
    checkCommand->add_option("FILE", checkFile, "the save file (A.dat)")->required();

    std::string backupDir;
    auto* backupCommand = app.add_subcommand("backup", "back the save of DIR up to the cloud (config.toml's server)");
    backupCommand->add_option("--data-dir", backupDir, "the data directory whose A.dat is backed up")->required();

    std::string restoreCode;
    std::string restorePassword;
    std::string restoreDir;
    auto* restoreCommand = app.add_subcommand("restore", "replace the save of DIR by a cloud backup");
    restoreCommand->add_option("CODE", restoreCode, "the backup's user code")->required();
    restoreCommand->add_option("PASSWORD", restorePassword, "the backup's password")->required();
    restoreCommand->add_option("--data-dir", restoreDir, "the data directory whose A.dat is replaced")->required();

    std::string exportFile;
    auto* exportCommand = app.add_subcommand("export", "print the save as one line of text to paste elsewhere (a save code)");
    exportCommand->add_option("FILE", exportFile, "the save file (A.dat)")->required();

    std::string importCode;
    std::string importDir;
    auto* importCommand =
        app.add_subcommand("import", "replace the save of DIR by a save code, keeping the old one beside it");
    importCommand->add_option("CODE", importCode, "the code velmora-save export printed (- reads it from stdin)")->required();
    importCommand->add_option("--data-dir", importDir, "the data directory whose A.dat is replaced")->required();

    // CLI11 would answer an unknown command with "A subcommand is required".
    if (argc > 1 && argv[1][0] != '-') {
        std::string commands;
        bool known = false;
        for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
            commands += (commands.empty() ? "" : ", ") + command->get_name();
            known = known || command->get_name() == argv[1];
        }
        if (!known) {
            fmt::print(stderr, "velmora-save: '{}' is not a command; the commands are {}\nRun 'velmora-save --help' for the usage.\n",
                       argv[1], commands);
            return kUsage;
        }
    }
    if (const auto exitCode = Velmora::CommandLine::Parse(app, "velmora-save", argc, argv)) return *exitCode;
    if (exportCommand->parsed()) return Export(exportFile);
    if (importCommand->parsed()) return Import(importCode, importDir);
    if (newCommand->parsed()) return New(dataDir, nowText);
    if (backupCommand->parsed()) return Backup(backupDir);
    if (restoreCommand->parsed()) return Restore(restoreCode, restorePassword, restoreDir);
    if (dumpCommand->parsed()) return Dump(dumpFile);
    return Check(checkFile);
}
