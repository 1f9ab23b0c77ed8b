// The desktop back-end's window and devices: sound is optional, resizing refits the picture.
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "platform/FrameRuntime.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace Velmora::Testing {
namespace {

TEST(SdlBackendTest, WithoutAnAudioDeviceTheGamePlaysOnSilently) {
    UseOffscreenDrivers();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Sdl::SdlBackend::Options options;
    options.paced = false;
    options.hidden = true;
    auto backend = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(backend.ok()) << backend.error();
    EXPECT_FALSE((*backend)->HasAudioDevice());
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(4410 * 2, 1000);
    const VoiceId voice = (*backend)->Audio().Play(clip, 1, true);
    EXPECT_TRUE((*backend)->Audio().IsPlaying(voice));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlBackendTest, TheAudioDeviceMixesWhatThePlayerHears) {
    UseOffscreenDrivers();
    Sdl::SdlBackend::Options options;
    options.paced = false;
    options.hidden = true;
    auto backend = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(backend.ok()) << backend.error();
    ASSERT_TRUE((*backend)->HasAudioDevice()) << "the dummy driver is a device";
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(44100 * 2 / 10, 1000);  // a tenth of a second
    auto& audio = (*backend)->Audio();
    const VoiceId voice = audio.Play(clip, 1, false);
    // The device thread consumes the clip in real time and the voice ends on its own.
    for (int i = 0; i < 200 && audio.IsPlaying(voice); ++i) SDL_Delay(10);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(SdlBackendTest, InTheBackgroundAFrameWaitsForTheWindowToComeBack) {
    UseOffscreenDrivers();
    Sdl::SdlBackend::Options options;
    options.hidden = true;
    auto created = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(created.ok()) << created.error();
    auto& backend = **created;
    backend.WaitNextFrame();
    backend.SetInBackground(true);
    SDL_Delay(500);  // away for half a second
    SDL_Event restored{};
    restored.type = SDL_WINDOWEVENT;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&restored);
    // The window event ends the wait; the frame back covers one frame, however long it was away.
    EXPECT_DOUBLE_EQ(backend.WaitNextFrame(), FrameRuntime::kFrameDelta);
    EXPECT_FALSE(backend.InBackground());
    // The frame after it is paced from the return, not from before the time away (a loaded machine
    // may make it late, but never by the half second away).
    EXPECT_LT(backend.WaitNextFrame(), 0.4);
}

TEST(SdlBackendTest, ResizingTheWindowRefitsThePicture) {
    UseOffscreenDrivers();
    Sdl::SdlBackend::Options options;
    options.width = 750;
    options.height = 1334;
    options.paced = false;
    options.hidden = true;
    auto created = Sdl::SdlBackend::Create(options);
    ASSERT_TRUE(created.ok()) << created.error();
    auto& backend = **created;
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 667);
    backend.WaitNextFrame();  // handles the window's events
    EXPECT_EQ(backend.Gl().Fit().WindowWidth(), 1000);
    EXPECT_TRUE(backend.Gl().Fit().MatchesHeight());
    EXPECT_FLOAT_EQ(backend.ScreenSize().x, 1000) << "the interface follows the new shape";
    EXPECT_FLOAT_EQ(backend.ScreenSize().y, 667);
    Render::Frame frame;
    backend.Gl().Draw(frame);
    auto picture = backend.Gl().ReadPixels();
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture->height, 667);
    EXPECT_EQ(backend.Gl().ErrorCount(), 0);
}

}  // namespace
}  // namespace Velmora::Testing
