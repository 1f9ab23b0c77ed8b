// velmora-data: checks the master-data tables and prints a readable summary of them.
//
//   velmora-data check [--data-dir DIR]    every problem, one per line; exit status 65 if there is any
//   velmora-data report [--data-dir DIR]   row counts, ladder, level bands, summoning odds, chains
//
// Without --data-dir the tables built into this binary are used; with it, the CSV files in DIR, so a
// changed copy can be checked without rebuilding. Exit codes (platform/ExitCode.h): 64 usage, 65 a
// problem in the tables, 66 no such folder.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "VelmoraVersion.h"
#include "core/MasterDataChecker.h"
#include "platform/ExitCode.h"
#include "master/MasterDataLoader.h"
#include "master/MasterDataReport.h"

namespace {

using namespace Velmora::Master;
namespace ExitCode = Velmora::ExitCode;

MasterLoadResult LoadTables(const std::string& dataDir) {
    if (dataDir.empty()) return MasterDataLoader::LoadEmbedded();
    return MasterDataLoader::LoadDirectory(dataDir);
}

std::string SourceName(const std::string& dataDir) { return dataDir.empty() ? "the built-in tables" : dataDir; }

int RunCheck(const std::string& dataDir) {
    const MasterLoadResult loaded = LoadTables(dataDir);
    for (const MasterLoadError& error : loaded.errors) fmt::print("{}\n", error.ToString());
    if (!loaded.ok()) {
        // Checks across tables would only repeat the missing rows of the tables that did not load.
        fmt::print("{} file problem(s) in {}; the checks across tables were not run\n", loaded.errors.size(),
                   SourceName(dataDir));
        return ExitCode::kDataError;
    }
    const std::vector<std::string> problems = MasterDataChecker::Check(loaded.tables);
    for (const std::string& problem : problems) fmt::print("{}\n", problem);
    if (!problems.empty()) {
        fmt::print("{} problem(s) in {}\n", problems.size(), SourceName(dataDir));
        return ExitCode::kDataError;
    }
    fmt::print("{}: all tables loaded and every check passed\n", SourceName(dataDir));
    return 0;
}

int RunReport(const std::string& dataDir) {
    const MasterLoadResult loaded = LoadTables(dataDir);
    for (const MasterLoadError& error : loaded.errors) fmt::print(stderr, "{}\n", error.ToString());
    // A report of what did load is still useful while a table is being fixed.
    fmt::print("{}", MasterDataReport::Write(loaded.tables));
    return loaded.ok() ? ExitCode::kOk : ExitCode::kDataError;
}

}  // namespace

constexpr std::string_view kUsage =
    "usage: velmora-data check [--data-dir DIR]\n"
    "       velmora-data report [--data-dir DIR]\n"
    "       velmora-data --version\n"
    "  check   verify everything the game needs the tables to hold; exit status 65 on any problem\n"
    "  report  print row counts, the ladder, the level bands, the summoning odds and achievement chains\n"
    "  --data-dir DIR  read the CSV files from DIR instead of the tables built into this program\n";

int main(int argc, char** argv) {
    // Two commands and one option: parsed by hand.
    std::string command;
    std::string dataDir;
    const auto usageError = [](const std::string& why) {
        fmt::print(stderr, "velmora-data: {}\n{}", why, kUsage);
        return ExitCode::kUsage;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            fmt::print("{}", kUsage);
            return ExitCode::kOk;
        }
        if (arg == "--version") {
            fmt::print("velmora-data {}\n", Velmora::kVelmoraVersion);
            return ExitCode::kOk;
        }
        if (arg == "--data-dir") {
            if (i + 1 == argc) return usageError("--data-dir needs a folder");
            dataDir = argv[++i];
        } else if (arg.starts_with("--data-dir=")) {
            dataDir = std::string(arg.substr(11));
        } else if (arg == "check" || arg == "report") {
            if (!command.empty()) return usageError(fmt::format("one command at a time: '{}' after '{}'", arg, command));
            command = arg;
        } else if (arg.starts_with("-")) {
            return usageError(fmt::format("unknown option '{}'", arg));
        } else {
            return usageError(fmt::format("'{}' is not a command; the commands are check and report", arg));
        }
    }
    if (command.empty()) return usageError("a command is needed: check or report");
    if (!dataDir.empty() && !std::filesystem::is_directory(dataDir)) {
        fmt::print(stderr, "velmora-data: '{}' is not a folder\n", dataDir);
        return ExitCode::kNoInput;
    }
    return command == "check" ? RunCheck(dataDir) : RunReport(dataDir);
}
