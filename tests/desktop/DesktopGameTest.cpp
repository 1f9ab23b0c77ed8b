/*
 * Drives the whole game through a real SDL back-end for tests. Open builds the back-end and hands
 * it to a new Runtime, which the other methods then step with RunFrame. Input goes in through
 * SDL's event queue, so an event has no effect until a later frame runs.
 */
#include "DesktopGameTest.h"

#include "app/GameApp.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {

void DesktopGameTest::Open(Sdl::SdlBackend::Options options, bool small) {
    // The old runtime goes before a new back-end is created; backend_ must not be used until it is
    // set again below.
    runtime_.reset();
    options.paced = false;
    options.fixedStep = true;
    options.hidden = true;
    if (small && !options.placement) {
        options.width = 300;
        options.height = 534;
    }
    options.screenshotFolder = PicturesDir();
    auto created = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(created.ok()) << created.error();
    // Keeps a plain pointer, because ownership moves into the runtime; it is valid only as long as
    // runtime_ lives.
    backend_ = created->get();
    Runtime::Options runtimeOptions;
    runtimeOptions.backend = std::move(*created);
    runtimeOptions.dataDir = DataDir();
    runtimeOptions.seed = 1;
    runtime_ = std::make_unique<Runtime>(std::move(runtimeOptions));
}

void DesktopGameTest::EnterBattle() {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
    FinishTutorialOfNewGame();
    ASSERT_TRUE(TapWhenReady("Title/StartButton", 5)) << ui.DumpTree();
    ASSERT_TRUE(RunUntil(
        [] {
            return Scene::SceneManager::Instance().IsLoaded("BattleUI") && !TransitionManager::Instance().IsFading();
        },
        5));
}

namespace {

// ASSERT needs a void function, which Click is not. A failure here leaves only Push, and the
// caller carries on.
void Push(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

}  // namespace

Result<void, std::string> DesktopGameTest::Click(const std::string& path) {
    VELMORA_TRY(const Vec2 design, ui.Reachable(path, {0.5f, 0.5f}));
    // Design units to the window's points, the way the back-end maps the mouse back.
    const auto& fit = backend_->Gl().Fit();
    const Vec2 pixels = fit.ToPixels(design);
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &pointsW, &pointsH);
    // With 300 points across 600 pixels, pixel 450 becomes point 225.
    const int x = static_cast<int>(pixels.x * static_cast<float>(pointsW) / static_cast<float>(fit.WindowWidth()));
    const int y = static_cast<int>(pixels.y * static_cast<float>(pointsH) / static_cast<float>(fit.WindowHeight()));
    // Press and release each get their own frame, unlike PressKey, where one frame handles both.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        Push(event);
        runtime_->RunFrame();
    }
    return {};
}

void DesktopGameTest::PressKey(SDL_Keycode key, Uint16 mod) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        Push(event);
    }
    runtime_->RunFrame();
}

void DesktopGameTest::TypeText(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8.c_str(), sizeof event.text.text);
    Push(event);
    runtime_->RunFrame();
}

void DesktopGameTest::Compose(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    SDL_strlcpy(event.edit.text, utf8.c_str(), sizeof event.edit.text);
    // Counts characters, not bytes: two kana take six bytes but give 2.
    event.edit.start = static_cast<Sint32>(SDL_utf8strlen(utf8.c_str()));
    Push(event);
    runtime_->RunFrame();
}

bool DesktopGameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // 0.5 seconds make 15 frames. The condition is tried before each frame, and a true result ends
    // the loop, so a tap that succeeds isn't repeated.
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
        if (condition()) return true;
        runtime_->RunFrame();
    }
    // Catches what the last frame brought about; with 0 seconds this is the only check.
    return condition();
}

}  // namespace Velmora::Testing
