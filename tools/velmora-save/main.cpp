// velmora-save: creates, dumps and checks save files with the game's own code.
//   velmora-save new --data-dir DIR [--now "YYYY-MM-DD HH:MM:SS"]
//   velmora-save dump FILE
//   velmora-save check FILE
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/GameManager.h"
#include "core/PlayerPrefs.h"
#include "core/SaveFileInspector.h"
#include "platform/Clock.h"
#include "platform/Runtime.h"

namespace {

// The file's text, or why there is none to check: a directory or an empty file is no save.
Velmora::Result<std::string> ReadSaveFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return Velmora::Err{fmt::format("{}: no such file", path)};
    if (std::filesystem::is_directory(status)) return Velmora::Err{fmt::format("{}: is a directory, not a save", path)};
    if (!std::filesystem::is_regular_file(status)) return Velmora::Err{fmt::format("{}: is not a file", path)};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Velmora::Err{fmt::format("{}: cannot be opened", path)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Velmora::Err{fmt::format("{}: cannot be read", path)};
    if (text.str().empty()) return Velmora::Err{fmt::format("{}: is empty, not a save", path)};
    return text.str();
}

int New(const std::string& dataDir, const std::string& nowText) {
    Velmora::DateTime now = Velmora::SystemClock().Now();
    if (!nowText.empty()) {
        const auto parsed = Velmora::DateTime::Parse(nowText);
        if (!parsed) {
            fmt::print(stderr, "velmora-save: --now wants \"YYYY-MM-DD HH:MM:SS\", got \"{}\"\n", nowText);
            return 2;
        }
        now = *parsed;
    }
    // A game playing from the folder would save over the new file.
    auto lock = Velmora::DataDirectory(dataDir).LockExclusive();
    if (!lock) {
        fmt::print(stderr, "velmora-save: {}\n", lock.error());
        return 1;
    }
    auto runtime = Velmora::Runtime::Headless(dataDir, now);
    if (runtime->Data().Exists(CommonLibrary::PlayerPrefs::kFileName)) {
        fmt::print(stderr, "velmora-save: {} already holds a save; not replacing it\n",
                   runtime->Data().PathOf(CommonLibrary::PlayerPrefs::kFileName).string());
        return 1;
    }
    // The game's first start: creating the manager loads (here: makes the first-start records), then
    // the first save writes them.
    auto& game = CommonLibrary::GameManager::Instance();
    game.SaveData();
    const auto path = runtime->Data().PathOf(CommonLibrary::PlayerPrefs::kFileName);
    if (!game.SaveError().empty()) {
        fmt::print(stderr, "velmora-save: could not write {}: {}\n", path.string(), game.SaveError());
        return 1;
    }
    fmt::print("{}\n", path.string());
    return 0;
}

int Dump(const std::string& file) {
    const auto text = ReadSaveFile(file);
    if (!text) {
        fmt::print(stderr, "velmora-save: {}\n", text.error());
        return 2;
    }
    const CommonLibrary::SaveFileInspector inspector(*text);
    auto dump = inspector.Dump();
    if (!dump) {
        fmt::print(stderr, "velmora-save: {}: {}\n", file, dump.error());
        return 1;
    }
    std::fwrite(dump->data(), 1, dump->size(), stdout);
    return 0;
}

int Check(const std::string& file) {
    const auto text = ReadSaveFile(file);
    if (!text) {
        fmt::print(stderr, "velmora-save: {}\n", text.error());
        return 2;
    }
    const CommonLibrary::SaveFileInspector inspector(*text);
    for (const auto& problem : inspector.Problems()) {
        fmt::print(stderr, "{}: {}: {}\n", file, problem.entry, problem.why);
    }
    if (!inspector.Problems().empty()) return 1;
    fmt::print("{}: every record reads\n", file);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"velmora-save: creates, dumps and checks Velmora save files"};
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

    CLI11_PARSE(app, argc, argv);
    if (newCommand->parsed()) return New(dataDir, nowText);
    if (dumpCommand->parsed()) return Dump(dumpFile);
    return Check(checkFile);
}
