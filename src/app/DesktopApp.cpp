#include "app/DesktopApp.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string_view>

#include "app/CommandLine.h"
#include "core/PlayerPrefs.h"
#include "presentation/Credits.h"
#include "platform/headless/UiAutomation.h"
#include "sim/ReplayRecorder.h"
#include "sim/UiScript.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlHands.h"
#include "platform/synth/CachedMidiRenderer.h"
#include "platform/synth/FluidSynthRenderer.h"

namespace Velmora {
namespace {

// "WIDTHxHEIGHT", each 2 to 5 digits without a leading zero (std::regex would do, but costs the
// build more than the rest of this file).
bool IsWindowSize(const std::string& text) {
    // Splits at the first x, so "750x1334" gives "750" and "1334"; a second x lands in the height
    // part and fails the digit test, and an empty part fails the length test.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto isNumber = [](std::string_view digits) {
        if (digits.size() < 2 || digits.size() > 5 || digits[0] == '0') return false;
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view view(text);
    return isNumber(view.substr(0, x)) && isNumber(view.substr(x + 1));
}

// Reads the pixels back through OpenGL, so the backend must still be alive; a failed read and a
// failed write both come back as the error text.
Result<void, std::string> WriteScreenshot(Sdl::SdlBackend& backend, const std::filesystem::path& file) {
    auto pixels = backend.Gl().ReadPixels();
    if (!pixels) return Err{pixels.error()};
    return Sdl::PngFile::Write(file, *pixels);
}

// The save the run starts from, as bytes; nothing for a first start.
std::optional<std::string> ReadSave(const std::filesystem::path& dataDir) {
    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened counts as no
    // save, which a recording then notes as a new game.
    std::ifstream in(dataDir / std::string(CommonLibrary::PlayerPrefs::kFileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

std::variant<DesktopApp::Options, int> DesktopApp::ParseArguments(int argc, char** argv) {
    Options options;
    std::string dataDir, size, now;
    CLI::App app{"Velmora — 放置型オートバトルRPG"};
    app.add_option("--frames", options.frames, "run this many frames, then quit")
        ->check(CommandLine::WholeNumber(1, kMaxFrames, "a number of frames"));
    app.add_option("--screenshot", options.screenshot, "write the last frame as a PNG file (its folder must exist)");
    app.add_option("--data-dir", dataDir, "folder of the save file (default: $XDG_DATA_HOME/velmora)");
    app.add_option("--size", size, "window size in points, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& s) {
                return IsWindowSize(s) ? std::string()
                                       : fmt::format("'{}' is not a window size: WIDTHxHEIGHT in points, each from 10 "
                                                     "to 99999 (like 450x800)",
                                                     s);
            },
            "WIDTHxHEIGHT"));
    app.add_option("--script", options.script, "play a UI script (one step a line), then quit");
    app.add_option("--record", options.record, "write what the player does as a script that velmora-sim replays");
    app.add_option("--seed", options.seed, "seed of the random source")
        ->check(CommandLine::WholeNumber(1, std::numeric_limits<int64_t>::max(), "a seed"));
    app.add_option("--now", now, "local time the game's clock starts at, \"YYYY-MM-DD HH:MM:SS\"");
    bool credits = false;
    app.add_flag("--credits", credits, "print the credits (the makers, the libraries, the font, the sound font, their licences)");
    if (const auto exitCode = CommandLine::Parse(app, "velmora", argc, argv)) return *exitCode;
    if (credits) {
        std::fputs(Credits::Text().c_str(), stdout);
        return 0;
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!now.empty()) {
        options.now = DateTime::Parse(now);
        if (!options.now) {
            std::fprintf(stderr, "velmora: --now \"%s\" is not \"YYYY-MM-DD HH:MM:SS\"\n", now.c_str());
            return static_cast<int>(kUsage);
        }
    }
    if (!size.empty()) {
        options.width = std::stoi(size.substr(0, size.find('x')));
        options.height = std::stoi(size.substr(size.find('x') + 1));
    }
    return options;
}

namespace {

// Music is rendered where it is heard: with an audio device (not SDL's dummy driver, which the tests use)
// and a General MIDI sound font. Rendered tracks are kept in the cache folder.
void InstallMusicRenderer(Sdl::SdlBackend& backend) {
    // SDL returns null when no audio driver is initialised, so the null test must come before the
    // string_view is made from the pointer.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!backend.HasAudioDevice() || driver == nullptr || std::string_view(driver) == "dummy") return;
    const auto soundFont = Synth::FluidSynthRenderer::FindSoundFont();
    if (!soundFont) {
        Log::Get("sound").warn("no General MIDI sound font found (timgm6mb-soundfont); the game plays without music");
        return;
    }
    auto renderer = std::make_shared<Synth::FluidSynthRenderer>(*soundFont);
    backend.SetMusicRenderer(std::make_shared<Synth::CachedMidiRenderer>(
        renderer, Synth::CachedMidiRenderer::DefaultFolder(), soundFont->string()));
}

// SDL falls back on its offscreen driver when there is no display (over SSH, DISPLAY unset): the game
// would then run where nobody sees it. A run that ends by itself (frames, a screenshot, a script) may
// draw off screen, and so may anyone who asks for that driver by name.
std::optional<std::string> InvisibleWindow(const DesktopApp::Options& options, bool scripted) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver != nullptr ? driver : "";
    if (name != "offscreen" && name != "dummy") return std::nullopt;
    if (options.frames > 0 || !options.screenshot.empty() || scripted) return std::nullopt;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && *chosen != '\0') return std::nullopt;
    return fmt::format(
        "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set; SDL chose its {} driver). "
        "Start the game on the desktop or over ssh -X; --frames N --screenshot FILE draws a picture without one.",
        name);
}

}  // namespace

int DesktopApp::Run(const Options& options, const std::function<void()>& startGame) {
    auto& log = Log::Get("app");
    // Two copies of the game on one save would write over each other's progress: the second one says
    // so and ends before it has touched anything.
    const DataDirectory data(options.dataDir.value_or(DataDirectory::DefaultPath()));
    auto dataLock = data.LockExclusive();
    if (!dataLock) {
        const ProgramFailure& failure = dataLock.error();
        log.error("{}", failure.why);
        std::fprintf(stderr, "velmora: %s\n", failure.why.c_str());
        const std::string text =
            failure.exitCode == kDataInUse
                ? fmt::format("セーブデータのフォルダを使えません。\n別の Velmora が同じフォルダで動いていれば、\nそちらを終わらせてから起動してください。\n\n{}",
                              failure.why)
                : fmt::format("セーブデータのフォルダを使えません。\n\n{}", failure.why);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", text.c_str(), nullptr);
        return failure.exitCode;
    }
    // A save that is there but may not be read (its permissions, a folder in its place) is left as it
    // is: a new game would be saved over it.
    if (auto save = data.Read(CommonLibrary::PlayerPrefs::kFileName); !save) {
        log.error("{}", save.error());
        std::fprintf(stderr, "velmora: %s; nothing was changed\n", save.error().c_str());
        const std::string text = fmt::format(
            "セーブデータを読み込めません。\nファイルには手を加えていません。\n読み込めるようにしてから起動してください。\n\n{}", save.error());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", text.c_str(), nullptr);
        return kNoInput;
    }
    std::optional<Sim::UiScript> script;
    if (!options.script.empty()) {
        auto loaded = Sim::UiScript::Load(options.script);
        if (!loaded) {
            std::fprintf(stderr, "velmora: %s\n", loaded.error().c_str());
            return std::ifstream(options.script) ? kScriptFailed : kNoInput;
        }
        script = std::move(*loaded);
    }
    // A mistyped folder fails before the run, not after it, and makes no folders of its own.
    if (!options.screenshot.empty()) {
        const auto folder = std::filesystem::absolute(options.screenshot).parent_path();
        if (std::error_code ec; !std::filesystem::is_directory(folder, ec)) {
            std::fprintf(stderr, "velmora: cannot write the screenshot %s: the folder %s does not exist\n",
                         options.screenshot.string().c_str(), folder.string().c_str());
            return kScreenshotFailed;
        }
    }
    const bool recording = !options.record.empty();
    Sdl::SdlBackend::Options window;
    window.paced = options.paced;
    // Scripts and recordings count game time in frames, so every frame covers exactly 1/30 s.
    window.fixedStep = options.frames > 0 || script || recording;
    window.clockStart = options.now;
    if (recording && !window.clockStart) window.clockStart = SystemClock().Now();
    // A player's own run opens the window where it was last closed and remembers it again at the end;
    // runs for tests and bug reports (a size, frames, a screenshot or a script) leave that alone.
    const bool playersRun = options.width == 0 && options.frames == 0 && options.screenshot.empty() && !script;
    if (options.width > 0 && options.height > 0) {
        window.width = options.width;
        window.height = options.height;
    } else if (!options.screenshot.empty()) {
        window.width = 750;
        window.height = 1334;
    } else if (playersRun) {
        window.placement = Sdl::WindowPlacement::Load(Sdl::WindowPlacement::DefaultFolder());
    }
    auto created = Sdl::SdlBackend::Create(window);
    if (!created) {
        log.error("{}", created.error());
        std::fprintf(stderr, "velmora: %s\n", created.error().c_str());
        return kNoWindow;
    }
    Sdl::SdlBackend& backend = **created;
    if (const auto refused = InvisibleWindow(options, script.has_value())) {
        std::fprintf(stderr, "velmora: %s\n", refused->c_str());
        return kNoWindow;
    }
    Runtime::Options runtimeOptions;
    runtimeOptions.backend = std::move(*created);
    runtimeOptions.dataDir = data.Root();
    if (options.dataDir) runtimeOptions.dataDir = *options.dataDir;
    runtimeOptions.seed = options.seed;
    // A recording names its seed, so it needs one chosen now.
    if (recording && runtimeOptions.seed == 0) runtimeOptions.seed = (std::random_device{}() | 1ULL);
    Sim::UiScriptHeader header;
    if (recording) {
        header.seed = runtimeOptions.seed;
        header.now = window.clockStart;
        header.gpu = backend.GpuName();
        header.screen = backend.ScreenSize();
        header.save = ReadSave(runtimeOptions.dataDir);
        header.newGame = !header.save;
    }
    Runtime runtime(std::move(runtimeOptions));
    InstallMusicRenderer(backend);

    startGame();
    std::unique_ptr<Sim::ReplayRecorder> recorder;
    if (recording) {
        recorder = std::make_unique<Sim::ReplayRecorder>(header, [&backend] { return backend.Stepped()->TakeAway(); });
    }
    int code = kOk;
    if (script) {
        UiAutomation ui;
        Sim::UiScriptRunner::Hooks hooks;
        hooks.screenshot = [&backend](const std::filesystem::path& file) { return WriteScreenshot(backend, file); };
        if (SteppedClock* clock = backend.Stepped()) hooks.advanceClock = [clock](TimeSpan away) { clock->AddAway(away); };
        hooks.stopRequested = [&backend] { return backend.QuitRequested(); };
        // The script's hands are the player's: clicks, keys and text go through SDL's event queue.
        Sdl::SdlHands hands(backend);
        auto click = [&ui, &hands](const std::string& node) -> Result<void, std::string> {
            VELMORA_TRY(const Vec2 point, ui.Reachable(node, {0.5f, 0.5f}));
            return hands.Click(point);
        };
        hooks.tap = click;
        hooks.type = [click, &hands](const std::string& node, const std::string& text) -> Result<void, std::string> {
            VELMORA_TRY_VOID(click(node));
            return hands.Type(text);
        };
        hooks.key = [&hands](const std::string& name) -> Result<void, std::string> {
            const auto key = Sdl::SdlHands::ParseKey(name);
            if (!key) return Err{"no key \"" + name + "\" on this keyboard"};
            return hands.PressKey(key->first, key->second);
        };
        auto played = Sim::UiScriptRunner(ui, std::move(hooks)).Run(*script);
        if (!played) {
            std::fprintf(stderr, "velmora: %s: %s\n", options.script.string().c_str(), played.error().Describe().c_str());
            code = kScriptFailed;
        }
    } else {
        for (int64_t frame = 0; !backend.QuitRequested() && (options.frames == 0 || frame < options.frames); ++frame) {
            runtime.RunFrame();
        }
    }

    if (!options.screenshot.empty()) {
        if (auto written = WriteScreenshot(backend, options.screenshot); !written) {
            std::fprintf(stderr, "velmora: screenshot not written: %s\n", written.error().c_str());
            code = code == kOk ? kScreenshotFailed : code;
        }
    }
    if (recorder) {
        // A closed window's last frame was the game leaving; otherwise it leaves now, as it does when
        // the window closes, and the replay ends the same way.
        const int64_t lastPlayed = runtime.Frames().FrameCount() - (backend.QuitRequested() ? 1 : 0);
        if (!backend.QuitRequested()) {
            backend.RequestQuit();
            runtime.RunFrame();
        }
        if (auto written = recorder->Write(options.record, lastPlayed); !written) {
            std::fprintf(stderr, "velmora: %s\n", written.error().c_str());
            code = code == kOk ? kRecordFailed : code;
        }
        recorder.reset();
    }
    if (playersRun) {
        if (auto saved = backend.Placement().Save(Sdl::WindowPlacement::DefaultFolder()); !saved) {
            log.warn("the window's place is not remembered: {}", saved.error());
        }
    }
    if (backend.Gl().ErrorCount() > 0) {
        std::fprintf(stderr, "velmora: %d OpenGL errors were raised (see the log)\n", backend.Gl().ErrorCount());
        code = kGlErrors;
    }
    return code;
}

}  // namespace Velmora
