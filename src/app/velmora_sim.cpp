// velmora-sim: the game headless and faster than real time, for balancing and for reproducing bugs.
//   velmora-sim --data-dir DIR [--new [--skip-tutorial]] [--now "YYYY-MM-DD HH:MM:SS"] [--seed S] [--auto]
//               [--seconds N | --days N (--sessions 30m@08:00,… | --profile casual|regular|heavy |
//                                         --play 30m --away 8h)] [--no-videos]
//               [--report text|json|html [FILE]] [--json FILE] [--screen WIDTHxHEIGHT]
//   velmora-sim --data-dir DIR [--new] --script FILE     a UI script is the player (exit 65 on a failed step)
//   velmora-sim --data-dir DIR --replay FILE             a recorded desktop run, from the save it started on
//   --poll-timers: every delay asked on every frame, the plain way; the same save as without it, slower
// Exit codes: platform/ExitCode.h (64 usage, 65 bad data, 66 no save, 73 cannot save, 75 folder in use).
#include <cstdio>
#include <fstream>
#include <optional>
#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "sim/GameSimulator.h"
#include "sim/PlayPlan.h"
#include "sim/UiScript.h"

namespace {

using namespace Velmora;

// Hands back the code it was given, so a caller can report and leave main in one statement: return
// Fail(why, code). The message goes to stderr, which keeps stdout for the report alone.
int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "velmora-sim: %s\n", message.c_str());
    return code;
}

}  // namespace

// Works in stages: declare the options, parse them, check what the parser cannot, fill the
// simulator's options, run, then write the reports. Every usage check comes before the run, so a
// mistyped argument ends with 64 and nothing played.
int main(int argc, char** argv) {
    using Velmora::Sim::PlayPlan;
    Velmora::GameSimulator::Options options;
    std::string dataDir;
    std::string now;
    std::string sessions, profile, play, away;
    bool noVideos = false;
    std::vector<std::string> report;
    std::string jsonFile;
    std::string script, replay;
    std::string screen;
    CLI::App app{"velmora-sim — ヘッドレスで高速に進むゲーム本体"};
    app.add_option("--data-dir", dataDir, "folder of the save file")->required();
    app.add_flag("--new", options.createNew, "start a new game in an empty folder");
    app.add_flag("--skip-tutorial", options.skipTutorial,
                 "with --new: a player who knows the game; the new game starts in the battle, past the tutorial");
    app.add_option("--now", now, "local time the run starts at, \"YYYY-MM-DD HH:MM:SS\"");
    // The upper limit is ten years of 365 days, 315,360,000 seconds. At 30 frames each that is
    // 9,460,800,000 frames, more than 32 bits can count.
    auto* seconds = app.add_option("--seconds", options.seconds, "game seconds to play in one stretch (30 frames each)")
                        ->check(CommandLine::Number(0, 10.0 * 365 * 24 * 3600, "a number of seconds"));
    // The option pointer is kept because count() tells whether --days was given at all, which the
    // value in options.days cannot show if it has a default.
    auto* days = app.add_option("--days", options.days, "days to play in sessions (with --sessions or --play/--away)")
                     ->check(CommandLine::WholeNumber(1, 3650, "a number of days"));
    auto* sessionsOption =
        app.add_option("--sessions", sessions, "sessions every day: LENGTH@HH:MM,… (like 30m@08:00,60m@21:00)");
    auto* profileOption = app.add_option("--profile", profile,
                                         "the sessions of a kind of player: casual (15m@08:00,15m@20:00), regular "
                                         "(30m@08:00,15m@13:00,60m@21:00) or heavy (60m@07:00,60m@12:00,120m@20:00)");
    auto* playOption = app.add_option("--play", play, "length of each session (like 30m), with --away");
    auto* awayOption = app.add_option("--away", away, "time away between sessions (like 8h), with --play");
    // Needed in both directions: either option alone is a parse error. That is why the code below
    // looks only at play to know that both are there.
    playOption->needs(awayOption);
    awayOption->needs(playOption);
    // CLI11 applies an exclusion to both options, so each pair is named once. Together these calls
    // leave at most one of --sessions, --profile, --play and --seconds. --away needs no entry of
    // its own, since it cannot come without --play.
    sessionsOption->excludes(playOption)->excludes(seconds)->excludes(profileOption);
    profileOption->excludes(playOption)->excludes(seconds);
    app.add_flag("--no-videos", noVideos, "with --auto: a player who never watches a video (declines every such offer)");
    playOption->excludes(seconds);
    days->excludes(seconds);
    // The check parses a long long, so seeds run from 1 to 9223372036854775807 and 0 is refused.
    app.add_option("--seed", options.seed, "seed of the random source")
        ->check(CommandLine::WholeNumber(1, std::numeric_limits<int64_t>::max(), "a seed"));
    app.add_flag("--auto", options.autoPlay, "play like an attentive player: skills, rewards, and every feature");
    app.add_flag("--poll-timers", options.pollTimers,
                 "ask every delay on every frame whether it is due (slower, the same game: to check the fast way)");
    // One or two values land in the vector: report[0] is the format, report[1] the file if there
    // is one. "--report json out.json" fills both; "--report json" leaves the size at 1 and prints
    // to stdout.
    app.add_option("--report", report, "report format: text, json, or html FILE (json and text may name a file too)")
        ->expected(1, 2);
    app.add_option("--json", jsonFile, "also write the JSON report to this file (beside --report's)");
    auto* scriptOption = app.add_option("--script", script, "play a UI script (one step a line) instead of the player");
    auto* replayOption = app.add_option("--replay", replay, "replay a run recorded by velmora --record");
    scriptOption->excludes(replayOption)->excludes(sessionsOption)->excludes(playOption)->excludes(profileOption);
    replayOption->excludes(sessionsOption)->excludes(playOption)->excludes(profileOption);
    app.add_option("--screen", screen, "screen size in pixels, WIDTHxHEIGHT (default 750x1334): a taller one lays out taller");
    // After --help the optional holds 0, which still counts as a value, so the program ends here
    // with success and does not go on to play.
    if (const auto exitCode = CommandLine::Parse(app, "velmora-sim", argc, argv)) return *exitCode;
    // --days counts days of sessions; without them the run would quietly play its default stretch.
    if (days->count() > 0 && sessions.empty() && profile.empty() && play.empty()) {
        return Fail("--days needs --sessions, --profile or --play/--away: it counts days of sessions (--seconds plays "
                    "one stretch)",
                    ExitCode::kUsage);
    }

    options.dataDir = dataDir;
    // The flag is the negative of the field: without --no-videos, watchVideos is true.
    options.watchVideos = !noVideos;
    if (!now.empty()) {
        options.now = Velmora::DateTime::Parse(now);
        if (!options.now) return Fail("--now \"" + now + "\" is not \"YYYY-MM-DD HH:MM:SS\"", ExitCode::kUsage);
    }
    // The exclusions above let at most one branch apply, so the order of the tests decides
    // nothing. With none of the three given, options.plan stays as it was constructed.
    if (!sessions.empty()) {
        auto plan = PlayPlan::ParseDaily(sessions);
        if (!plan) return Fail("--sessions: " + plan.error(), ExitCode::kUsage);
        options.plan = std::move(*plan);
    } else if (!profile.empty()) {
        auto plan = PlayPlan::Profile(profile);
        if (!plan) return Fail("--profile: " + plan.error(), ExitCode::kUsage);
        options.plan = std::move(*plan);
    } else if (!play.empty()) {
        auto playLength = PlayPlan::ParseDuration(play);
        if (!playLength) return Fail("--play: " + playLength.error(), ExitCode::kUsage);
        auto awayLength = PlayPlan::ParseDuration(away);
        if (!awayLength) return Fail("--away: " + awayLength.error(), ExitCode::kUsage);
        options.plan = PlayPlan::Repeating(*playLength, *awayLength);
    }
    if (!screen.empty()) {
        const auto size = Velmora::Sim::ParseScreenSize(screen);
        if (!size) return Fail("--screen \"" + screen + "\" is not WIDTHxHEIGHT (10 to 99999 pixels each)", ExitCode::kUsage);
        options.screenSize = *size;
    }
    const bool scripted = !script.empty() || !replay.empty();
    // A script's run reports only when asked to.
    if (report.empty() && !scripted) report.push_back("text");
    // A script run without --report has an empty vector here, so the format is an empty string and
    // matches none of the names below. The next check therefore tests report.empty() first, or it
    // would refuse such a run.
    const std::string format = report.empty() ? std::string() : report[0];
    if (!report.empty() && format != "text" && format != "json" && format != "html") {
        return Fail("--report: \"" + format + "\" is not text, json or html", ExitCode::kUsage);
    }
    // Asked before the run, so that a long simulation is not played only to find that its report
    // has nowhere to go.
    if (format == "html" && report.size() < 2) return Fail("--report html needs the file to write", ExitCode::kUsage);

    Velmora::GameSimulator::Report result;
    std::optional<ProgramFailure> failure;
    if (scripted) {
        const std::string& file = replay.empty() ? script : replay;
        auto loaded = Velmora::Sim::UiScript::Load(file);
        // Opening the file again tells the two failures apart: if it opens, its contents were at
        // fault (65); if it does not, there was no input to read (66).
        if (!loaded) return Fail(loaded.error(), std::ifstream(file) ? ExitCode::kDataError : ExitCode::kNoInput);
        options.script = std::move(*loaded);
        options.replay = !replay.empty();
        // The options are moved from here, so every setting, the replay flag included, has to be
        // in place before this call.
        auto played = Velmora::GameSimulator::RunScript(std::move(options));
        if (!played) {
            if (played.error().line == 0) return Fail(played.error().why, played.error().exitCode);
            return Fail(file + ": " + played.error().Describe(), played.error().exitCode);
        }
        result = std::move(*played);
    } else {
        auto run = Velmora::GameSimulator::RunAndReport(std::move(options));
        // A run without a played report must carry a failure, because it is dereferenced here
        // without a test.
        if (!run.played) return Fail(run.failure->why, run.failure->exitCode);
        result = std::move(*run.played);
        // What was played is reported even when the run stopped early (a save that failed, a player
        // stuck behind a pop-up); the run still failed.
        failure = std::move(run.failure);
    }
    // Closes before it tests the stream: the text may still sit in the buffer, and a full disk can
    // show only when close flushes it. The one test at the end thus covers opening, writing and
    // flushing. An existing file is replaced.
    auto write = [](const std::string& file, const std::string& text) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        return static_cast<bool>(out);
    };
    // Tells the failure now but keeps its code for later, so the reports are still written and the
    // program then returns that code. A report that cannot be written replaces it with
    // kCannotCreate.
    const int ended = failure ? Fail(failure->why, failure->exitCode) : ExitCode::kOk;
    if (!jsonFile.empty() && !write(jsonFile, result.ToJson() + "\n")) {
        return Fail("the report could not be written to " + jsonFile, ExitCode::kCannotCreate);
    }
    // Comes after the --json file, so a script run with --json but no --report still writes that
    // file and prints nothing to stdout.
    if (report.empty()) return ended;
    const std::string text = format == "json"   ? result.ToJson() + "\n"
                             : format == "html" ? result.ToHtml()
                                                : result.ToText();
    // Only text and json get here without a file, since html without one was refused before the
    // run.
    if (report.size() < 2) {
        std::fputs(text.c_str(), stdout);
        return ended;
    }
    if (!write(report[1], text)) return Fail("the report could not be written to " + report[1], ExitCode::kCannotCreate);
    return ended;
}
