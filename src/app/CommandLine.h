#pragma once
// What the programs' command lines share: `--version`, argument errors told in plain words with the
// usage exit code, and number checks that say what they want (CLI11's own print the type's whole
// range). Included by the programs' main files only, which link CLI11.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "VelmoraVersion.h"
#include "platform/ExitCode.h"
#include "platform/FloatChars.h"

namespace Velmora::CommandLine {

// A whole number from `min` to `max`, named in the message ("a number of frames").
inline CLI::Validator WholeNumber(long long min, long long max, std::string what) {
    return CLI::Validator(
        [=](const std::string& text) {
            long long value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
                return fmt::format("'{}' is not {}: a whole number from {} to {}", text, what, min, max);
            }
            return std::string();
        },
        fmt::format("{}..{}", min, max));
}

// A number (a fraction too) from `min` to `max`.
inline CLI::Validator Number(double min, double max, std::string what) {
    return CLI::Validator(
        [=](const std::string& text) {
            double value = 0;
            const auto [end, error] = FloatFromChars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max)) {
                return fmt::format("'{}' is not {}: a number from {} to {}", text, what, min, max);
            }
            return std::string();
        },
        fmt::format("{}..{}", min, max));
}

// Parses the command line. Returns nothing when the program goes on, else its exit code: 0 after
// --help or --version (printed to stdout), kUsage after a mistake (said on stderr).
inline std::optional<int> Parse(CLI::App& app, std::string_view program, int argc, char** argv) {
    app.set_version_flag("--version", fmt::format("{} {}", program, kVelmoraVersion), "print the version and exit");
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::string why = e.what();
        // "--data-dir: 1 required TEXT missing": the option came without its value.
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && why.find(" missing") != std::string::npos) {
            why = fmt::format("{} needs a value", why.substr(0, why.find(':')));
        }
        fmt::print(stderr, "{}: {}\nRun '{} --help' for the usage.\n", program, why, program);
        return ExitCode::kUsage;
    }
}

}  // namespace Velmora::CommandLine
