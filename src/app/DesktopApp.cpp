#include "app/DesktopApp.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string_view>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/synth/CachedMidiRenderer.h"
#include "platform/synth/FluidSynthRenderer.h"

namespace Velmora {
namespace {

// "WIDTHxHEIGHT", each 2 to 5 digits without a leading zero (std::regex would do, but costs the
// build more than the rest of this file).
bool IsWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto isNumber = [](std::string_view digits) {
        if (digits.size() < 2 || digits.size() > 5 || digits[0] == '0') return false;
        return digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view view(text);
    return isNumber(view.substr(0, x)) && isNumber(view.substr(x + 1));
}

}  // namespace

std::variant<DesktopApp::Options, int> DesktopApp::ParseArguments(int argc, char** argv) {
    Options options;
    std::string dataDir, size;
    CLI::App app{"Velmora — 放置型オートバトルRPG"};
    app.add_option("--frames", options.frames, "run this many frames, then quit")->check(CLI::PositiveNumber);
    app.add_option("--screenshot", options.screenshot, "write the last frame as a PNG file");
    app.add_option("--data-dir", dataDir, "folder of the save file (default: $XDG_DATA_HOME/velmora)");
    app.add_option("--size", size, "window size in points, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& s) {
                return IsWindowSize(s) ? std::string() : std::string("WIDTHxHEIGHT");
            },
            "WIDTHxHEIGHT"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : static_cast<int>(kUsage);
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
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

}  // namespace

int DesktopApp::Run(const Options& options, const std::function<void()>& startGame) {
    auto& log = Log::Get("app");
    // Two copies of the game on one save would write over each other's progress: the second one says
    // so and ends before it has touched anything.
    const DataDirectory data(options.dataDir.value_or(DataDirectory::DefaultPath()));
    auto dataLock = data.LockExclusive();
    if (!dataLock) {
        log.error("{}", dataLock.error());
        std::fprintf(stderr, "velmora: %s\n", dataLock.error().c_str());
        const std::string text =
            fmt::format("セーブデータのフォルダを使えません。\n別の Velmora が同じフォルダで動いていれば、\nそちらを終わらせてから起動してください。\n\n{}",
                        dataLock.error());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", text.c_str(), nullptr);
        return kDataInUse;
    }
    Sdl::SdlBackend::Options window;
    window.paced = options.paced;
    window.fixedStep = options.frames > 0;
    if (options.width > 0 && options.height > 0) {
        window.width = options.width;
        window.height = options.height;
    } else if (!options.screenshot.empty()) {
        window.width = 750;
        window.height = 1334;
    }
    auto created = Sdl::SdlBackend::Create(window);
    if (!created) {
        log.error("{}", created.error());
        std::fprintf(stderr, "velmora: %s\n", created.error().c_str());
        return kNoWindow;
    }
    Sdl::SdlBackend& backend = **created;
    Runtime::Options runtimeOptions;
    runtimeOptions.backend = std::move(*created);
    runtimeOptions.dataDir = data.Root();
    Runtime runtime(std::move(runtimeOptions));
    InstallMusicRenderer(backend);

    startGame();
    for (int64_t frame = 0; !backend.QuitRequested() && (options.frames == 0 || frame < options.frames); ++frame) {
        runtime.RunFrame();
    }

    int code = kOk;
    if (!options.screenshot.empty()) {
        auto pixels = backend.Gl().ReadPixels();
        auto written = pixels ? Sdl::PngFile::Write(options.screenshot, *pixels) : Result<void>(Err{pixels.error()});
        if (!written) {
            std::fprintf(stderr, "velmora: screenshot not written: %s\n", written.error().c_str());
            code = kScreenshotFailed;
        }
    }
    if (backend.Gl().ErrorCount() > 0) {
        std::fprintf(stderr, "velmora: %d OpenGL errors were raised (see the log)\n", backend.Gl().ErrorCount());
        code = kGlErrors;
    }
    return code;
}

}  // namespace Velmora
