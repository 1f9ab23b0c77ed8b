#pragma once
// The exit codes of every Velmora program, after BSD's sysexits.h, so that a script can tell a typing
// mistake from a damaged save or a folder another program holds.
namespace Velmora::ExitCode {

constexpr int kOk = 0;
constexpr int kUsage = 64;         // the command line is wrong
constexpr int kDataError = 65;     // the input reads but is wrong: a damaged save, a bad table, a failed script step
constexpr int kNoInput = 66;       // an input file or folder is missing or cannot be read
constexpr int kUnavailable = 69;   // the backup server cannot be reached or refuses
constexpr int kSoftware = 70;      // no window, no OpenGL, or the game itself went wrong
constexpr int kOsError = 71;       // OpenGL raised errors during the run
constexpr int kCannotCreate = 73;  // an output file or folder cannot be made
constexpr int kIoError = 74;       // writing failed part way
constexpr int kInUse = 75;         // the save folder is held by another program: try again once it is closed

}  // namespace Velmora::ExitCode

#include <ostream>
#include <string>
#include <utility>

namespace Velmora {

// Why a program cannot go on, in words, with the exit code that tells its kind.
struct ProgramFailure {
    ProgramFailure() = default;
    ProgramFailure(std::string text, int code = ExitCode::kSoftware) : why(std::move(text)), exitCode(code) {}
    std::string why;
    int exitCode = ExitCode::kSoftware;
};

inline std::ostream& operator<<(std::ostream& out, const ProgramFailure& failure) { return out << failure.why; }

}  // namespace Velmora
