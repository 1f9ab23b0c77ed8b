/*
 * Turns a line-based script into steps and plays them against the running game. Parse checks the
 * whole text first, header lines before steps, and stops at the first bad line with its number, so
 * a script with a mistake in it never starts. The runner then carries out the steps in order,
 * moving the game on by frames where a step needs time, and ends at the first one that fails.
 * Hooks can take over taps, typing and keys, and supply the clock and the screenshots. The base64
 * pair at the end carries a save inside a header line.
 */
#include "sim/UiScript.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/FloatChars.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "sim/PlayPlan.h"

namespace Velmora::Sim {
namespace {

using Kind = UiScriptStep::Kind;

constexpr double kDefaultWaitForSeconds = 10;
// Thirty days, 2,592,000 seconds. The bound keeps the later rounding to whole frames or ticks well
// inside 64 bits.
constexpr double kMaxSeconds = 30.0 * 24 * 3600;

// The line's words: the first `count` split at spaces, the rest of the line kept whole as the last.
std::vector<std::string_view> Words(std::string_view line, size_t count) {
    // The words are views into the line, so they are good for as long as its text lives.
    std::vector<std::string_view> words;
    while (!line.empty()) {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        if (line.empty()) break;
        // The last word takes what is left, inner spaces included, with blanks cut at the end.
        // Split for two words, "Title  Hello  world " gives "Title" and "Hello  world"; split for
        // one, a line comes back whole and trimmed.
        if (words.size() + 1 == count) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
                line.remove_suffix(1);
            }
            words.push_back(line);
            break;
        }
        const size_t end = line.find_first_of(" \t");
        words.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return words;
}

std::optional<double> Number(std::string_view s) {
    double value = 0;
    const auto [end, error] = FloatFromChars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole word: "3s" is refused, and so are infinity and NaN, which
    // would slip past or upset the range checks of the callers.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Game seconds as whole frames; negative or absurd lengths are refused.
std::optional<int64_t> Frames(std::string_view s) {
    const auto seconds = Number(s);
    if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) return std::nullopt;
    // Rounded to the nearest frame, so a length under half a frame becomes 0. Callers that need at
    // least one frame check for it themselves.
    return std::llround(*seconds * FrameRuntime::kFrameRate);
}

// The line must hold at least one word, since head[0] is read unchecked; Parse skips blank lines
// before it calls this.
Result<UiScriptStep, std::string> ParseStep(std::string_view line) {
    UiScriptStep step;
    const auto head = Words(line, 2);
    const std::string_view verb = head[0];
    const std::string_view rest = head.size() > 1 ? head[1] : std::string_view{};
    auto expectArgs = [&](size_t min, size_t max, const char* usage) -> Result<std::vector<std::string_view>, std::string> {
        // One word more than allowed is asked for, so that surplus text shows up as a word too
        // many. "tap A B" gives two words where one is the limit, and the usage message comes back
        // instead of B being dropped.
        auto words = Words(rest, max + 1);
        if (words.size() < min || words.size() > max) return Err{fmt::format("usage: {}", usage)};
        return words;
    };
    if (verb == "wait") {
        VELMORA_TRY(auto w, expectArgs(1, 1, "wait SECONDS"));
        const auto frames = Frames(w[0]);
        if (!frames) return Err{fmt::format("\"{}\" is not a number of seconds", w[0])};
        step.kind = Kind::Wait;
        step.frames = *frames;
    } else if (verb == "wait-for") {
        VELMORA_TRY(auto w, expectArgs(1, 2, "wait-for NODE [TIMEOUT]"));
        step.kind = Kind::WaitFor;
        step.node = w[0];
        step.frames = std::llround(kDefaultWaitForSeconds * FrameRuntime::kFrameRate);
        if (w.size() == 2) {
            const auto frames = Frames(w[1]);
            if (!frames) return Err{fmt::format("\"{}\" is not a number of seconds", w[1])};
            step.frames = *frames;
        }
    } else if (verb == "tap") {
        VELMORA_TRY(auto w, expectArgs(1, 1, "tap NODE"));
        step.kind = Kind::Tap;
        step.node = w[0];
    } else if (verb == "hold") {
        VELMORA_TRY(auto w, expectArgs(2, 2, "hold NODE SECONDS"));
        const auto frames = Frames(w[1]);
        if (!frames) return Err{fmt::format("\"{}\" is not a number of seconds", w[1])};
        step.kind = Kind::Hold;
        step.node = w[0];
        step.frames = *frames;
    } else if (verb == "drag") {
        VELMORA_TRY(auto w, expectArgs(3, 4, "drag NODE DX DY [SECONDS]"));
        const auto dx = Number(w[1]);
        const auto dy = Number(w[2]);
        if (!dx || !dy || std::abs(*dx) > 1e5 || std::abs(*dy) > 1e5) {
            return Err{fmt::format("\"{} {}\" is not a distance DX DY", w[1], w[2])};
        }
        step.kind = Kind::Drag;
        step.node = w[0];
        step.dx = static_cast<float>(*dx);
        step.dy = static_cast<float>(*dy);
        // Without a length a drag takes six frames. A written length must come to at least one
        // frame, so "0" is refused.
        step.frames = 6;
        if (w.size() == 4) {
            const auto frames = Frames(w[3]);
            if (!frames || *frames < 1) return Err{fmt::format("\"{}\" is not a length of a drag", w[3])};
            step.frames = *frames;
        }
    } else if (verb == "type" || verb == "expect") {
        // The text keeps its inner spaces, as it is the last of two words. Leading and trailing
        // blanks are lost, so a script cannot type or expect them.
        auto w = Words(rest, 2);
        if (w.empty()) return Err{fmt::format("usage: {} NODE TEXT", verb)};
        step.kind = verb == "type" ? Kind::Type : Kind::Expect;
        step.node = w[0];
        // No text after the node means empty text: "expect" then checks that the node shows
        // nothing, while "type" refuses it.
        step.text = w.size() > 1 ? std::string(w[1]) : std::string();
        if (step.kind == Kind::Type && step.text.empty()) return Err{std::string("usage: type NODE TEXT")};
    } else if (verb == "key") {
        VELMORA_TRY(auto w, expectArgs(1, 1, "key NAME"));
        if (!UiAutomation::IsKeyName(w[0])) return Err{fmt::format("\"{}\" is not a key this script knows", w[0])};
        step.kind = Kind::Key;
        step.text = std::string(w[0]);
    } else if (verb == "away") {
        VELMORA_TRY(auto w, expectArgs(1, 1, "away LENGTH (like 2h, 90s, or seconds)"));
        step.kind = Kind::Away;
        // Recorded runs write exact seconds; people write 2h or 30m.
        if (const auto seconds = Number(w[0]); seconds && *seconds >= 0 && *seconds <= kMaxSeconds) {
            // Kept in ticks rather than frames, because no frame runs during the time away and a
            // recorded length should not be rounded to one.
            step.away = TimeSpan(std::llround(*seconds * TimeSpan::kTicksPerSecond));
        } else {
            // Whatever is not a plain number within range ends up here, a negative or overlong one
            // included, and the answer of ParseDuration decides.
            VELMORA_TRY(step.away, PlayPlan::ParseDuration(w[0]));
        }
    } else if (verb == "dump") {
        // Asking for a single word keeps a file name with spaces in one piece. With no name the
        // text stays empty, which RunStep takes as standard output.
        auto w = Words(rest, 1);
        step.kind = Kind::Dump;
        if (!w.empty()) step.text = w[0];
    } else if (verb == "screenshot") {
        auto w = Words(rest, 1);
        if (w.empty()) return Err{std::string("usage: screenshot FILE")};
        step.kind = Kind::Screenshot;
        step.text = w[0];
    } else {
        return Err{fmt::format("unknown step \"{}\"", verb)};
    }
    return step;
}

// Expects a line that begins with '@', which is cut off first. A seed, time or screen given twice
// keeps the later value.
Result<void, std::string> ParseHeader(std::string_view line, UiScriptHeader& header) {
    const auto w = Words(line.substr(1), 2);
    if (w.size() != 2) return Err{std::string("a header line is @NAME VALUE")};
    if (w[0] == "seed") {
        uint64_t seed = 0;
        const auto [end, error] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), seed);
        // The digits must fill the value and fit 64 bits. Zero is refused as well.
        if (error != std::errc() || end != w[1].data() + w[1].size() || seed == 0) {
            return Err{fmt::format("\"{}\" is not a seed (a whole number above 0)", w[1])};
        }
        header.seed = seed;
    } else if (w[0] == "now") {
        header.now = DateTime::Parse(w[1]);
        if (!header.now) return Err{fmt::format("\"{}\" is not \"YYYY-MM-DD HH:MM:SS\"", w[1])};
    } else if (w[0] == "save") {
        if (w[1] == "new") {
            header.newGame = true;
        } else {
            header.save = DecodeBase64(w[1]);
            if (!header.save) return Err{std::string("the save is not base64")};
        }
    } else if (w[0] == "gpu") {
        header.gpu = std::string(w[1]);
    } else if (w[0] == "screen") {
        header.screen = ParseScreenSize(w[1]);
        if (!header.screen) return Err{fmt::format("\"{}\" is not a screen size WIDTHxHEIGHT", w[1])};
    } else {
        return Err{fmt::format("unknown header @{}", w[0])};
    }
    return {};
}

}  // namespace

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto number = [](std::string_view digits) -> std::optional<float> {
        // Two to five digits without a leading zero allow 10 to 99999. "1280x720" gives 1280 by
        // 720; in "1280x720x2" the second part is "720x2", which is not a number, so the whole
        // text is refused.
        if (digits.size() < 2 || digits.size() > 5 || digits[0] == '0') return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return static_cast<float>(value);
    };
    const auto width = number(text.substr(0, x)), height = number(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

Result<UiScript, std::string> UiScript::Parse(std::string_view text) {
    UiScript script;
    int number = 0;
    bool stepsBegun = false;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank lines and comments are counted too, so the number in a message matches the line in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto words = Words(line, 1);
        if (words.empty() || words[0].front() == '#') continue;
        if (words[0].front() == '@') {
            // The first step closes the header. Settings further down are refused rather than
            // applied to a script whose steps have begun.
            if (stepsBegun) return Err{fmt::format("line {}: header lines come before the steps", number)};
            auto parsed = ParseHeader(words[0], script.header_);
            if (!parsed) return Err{fmt::format("line {}: {}", number, parsed.error())};
            continue;
        }
        stepsBegun = true;
        auto step = ParseStep(words[0]);
        if (!step) return Err{fmt::format("line {}: {}: {}", number, words[0], step.error())};
        step->line = number;
        // A trimmed copy of the line, kept so that a failure during the run can quote the step as
        // it was written.
        step->source = std::string(words[0]);
        script.steps_.push_back(std::move(*step));
    }
    return script;
}

Result<UiScript, std::string> UiScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Err{fmt::format("{}: cannot be read", file.string())};
    std::ostringstream text;
    text << in.rdbuf();
    // The string handed over is a temporary that is gone after this statement, so a parsed script
    // has to own its texts and must not hold views into it.
    auto script = Parse(text.str());
    if (!script) return Err{fmt::format("{}: {}", file.string(), script.error())};
    return script;
}

std::string UiScriptRunner::Failure::Describe() const { return fmt::format("line {}: {}: {}", line, step, why); }

std::string UiScriptRunner::DumpTree() { return UiAutomation().DumpTree(true); }

// The stop hook is asked before each step, and the after-step hook runs for steps that succeeded.
// Both may be empty. A failure carries the line and source of the step it happened in, and the
// steps after it are not run.
Result<void, UiScriptRunner::Failure> UiScriptRunner::Run(const UiScript& script) {
    for (const UiScriptStep& step : script.Steps()) {
        if (hooks_.stopRequested && hooks_.stopRequested()) {
            return Err{Failure{step.line, step.source, "the game was closed before this step"}};
        }
        if (auto done = RunStep(step); !done) return Err{Failure{step.line, step.source, done.error()}};
        if (hooks_.afterStep) hooks_.afterStep(step);
    }
    return {};
}

Result<void, std::string> UiScriptRunner::RunStep(const UiScriptStep& step) {
    Runtime& runtime = Runtime::Current();
    switch (step.kind) {
        case Kind::Wait:
            runtime.RunFrames(step.frames);
            return {};
        case Kind::WaitFor: {
            // The node is looked at before each frame, so one that already shows costs no time,
            // and a timeout of 0 is a plain check. The look after the loop catches a node that
            // came up on the last frame.
            for (int64_t i = 0; i < step.frames && !ui_.IsVisible(step.node); ++i) runtime.RunFrame();
            if (ui_.IsVisible(step.node)) return {};
            const double seconds = static_cast<double>(step.frames) / FrameRuntime::kFrameRate;
            // Tells a node that exists but stays hidden from one that was never there, which
            // usually means a wrong path.
            return Err{ui_.Exists(step.node) ? fmt::format("{} is still hidden after {} s", step.node, seconds)
                                             : fmt::format("{} not found within {} s", step.node, seconds)};
        }
        case Kind::Tap:
            return hooks_.tap ? hooks_.tap(step.node) : ui_.Tap(step.node);
        case Kind::Hold:
            return ui_.PressAndHold(step.node, static_cast<double>(step.frames) / FrameRuntime::kFrameRate);
        case Kind::Drag:
            // The frame count is raised to 1 if a step holds less, as steps need not come from the
            // parser.
            return ui_.Drag(step.node, {step.dx, step.dy}, static_cast<int>(std::max<int64_t>(1, step.frames)));
        case Kind::Type:
            return hooks_.type ? hooks_.type(step.node, step.text) : ui_.TypeText(step.node, step.text);
        case Kind::Key:
            return hooks_.key ? hooks_.key(step.text) : ui_.PressKey(step.text);
        case Kind::Expect: {
            // Checked first so that a missing node is reported as missing and not as a difference
            // in text. The comparison below is exact.
            if (!ui_.Exists(step.node)) return Err{fmt::format("{} not found", step.node)};
            const std::string shown = ui_.Text(step.node);
            if (shown != step.text) return Err{fmt::format("text differs: shows \"{}\", expected \"{}\"", shown, step.text)};
            return {};
        }
        case Kind::Away:
            // The pause frame (which saves), the time away with no frame run, the return.
            runtime.Platform().SetInBackground(true);
            // The order matters: the game must run a frame in the background before the clock
            // jumps, or the pause would fall after the time away. No frame follows the return
            // here, so the game first runs in the foreground with the next step that runs frames.
            runtime.RunFrame();
            if (hooks_.advanceClock) {
                hooks_.advanceClock(step.away);
            } else {
                // Not a failure: the pause and the return still take place, just with no time
                // between them.
                std::fprintf(stderr, "line %d: away: this clock cannot be moved on; the game comes back at once\n",
                             step.line);
            }
            runtime.Platform().SetInBackground(false);
            return {};
        case Kind::Dump: {
            const std::string tree = DumpTree();
            if (step.text.empty()) {
                std::fputs(tree.c_str(), stdout);
                return {};
            }
            std::ofstream out(step.text, std::ios::binary | std::ios::trunc);
            out << tree;
            // Closed before the check, because buffered output may fail to reach the disk as late
            // as this.
            out.close();
            if (!out) return Err{fmt::format("{} could not be written", step.text)};
            return {};
        }
        case Kind::Screenshot:
            // A script that takes pictures can thus also run where none are drawn; the step counts
            // as done.
            if (!hooks_.screenshot) {
                std::fprintf(stderr, "line %d: screenshot: the headless game draws no pictures; going on\n", step.line);
                return {};
            }
            return hooks_.screenshot(step.text);
    }
    return {};
}

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

// Three bytes become four characters, with '=' filling up a short last group. "Hi" is 0x48 0x69,
// packed as 0x486900 and cut into 18, 6 and 36, which gives "SGk=".
std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to unsigned char comes first, or a byte above 0x7F could be sign-extended and
        // spill into the other bits.
        uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Strict about its input: the length must be a multiple of four, and line breaks or spaces are
// refused. Empty text decodes to an empty string, not to a failure.
std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            uint32_t v = 0;
            // Padding is accepted in the last two places of the last group and nowhere else.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
            } else {
                // A character after padding, as in "SG=k", makes the text invalid.
                if (pad > 0) return std::nullopt;
                const size_t at = kAlphabet.find(c);
                if (at == std::string_view::npos) return std::nullopt;
                v = static_cast<uint32_t>(at);
            }
            n = (n << 6) | v;
        }
        out += static_cast<char>((n >> 16) & 0xff);
        // Each '=' stands for one byte less. "SGk=" packs to 0x486900 with one pad, so 0x48 and
        // 0x69 are written and the final zero byte is left out.
        if (pad < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (pad < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

}  // namespace Velmora::Sim
