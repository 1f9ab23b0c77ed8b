// The desktop game's sound as it reaches the audio device: SDL's disk driver writes what the device would
// play to a file, in real time, and the test finds in it an effect (the title's settings button answers
// with the OK sound) and the title's music (rendered from its score with FluidSynth), playing on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSynth.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {
namespace {

std::vector<int16_t> ReadSamples(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The best normalised match of `pattern` (mono) anywhere in the left channel of `stereo`.
double BestMatch(const std::vector<int16_t>& stereo, const std::vector<int16_t>& pattern) {
    const size_t frames = stereo.size() / 2, n = pattern.size();
    double patternEnergy = 0;
    for (int16_t p : pattern) patternEnergy += static_cast<double>(p) * p;
    double best = 0;
    for (size_t lag = 0; lag + n <= frames; lag += 3) {
        double dot = 0, energy = 0;
        for (size_t i = 0; i < n; i += 6) {
            const double s = stereo[(lag + i) * 2];
            dot += s * pattern[i];
            energy += s * s;
        }
        if (energy > 0) best = std::max(best, dot / std::sqrt(energy * patternEnergy / 6));
    }
    return best;
}

TEST(DesktopSoundTest, TheDeviceGetsTheTitleMusicAndTheButtonsEffect) {
    UseOffscreenDrivers();
    TempDir dir;
    const auto audioFile = dir.Path() / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audioFile.c_str(), 1);
    setenv("XDG_CACHE_HOME", (dir.Path() / "cache").c_str(), 1);
    DesktopApp::Options options;
    options.dataDir = dir.Path() / "data";
    // In real time, until the music (rendered meanwhile) has played for three seconds; a minute at most.
    options.frames = 30 * 60;
    options.paced = true;
    Owner owner;
    bool tapped = false;
    int64_t musicSince = -1;
    const int code = DesktopApp::Run(options, [&] {
        StartGame();
        Runtime::Current().Frames().EveryFrame(owner, [&] {
            const int64_t frame = Runtime::Current().Frames().FrameCount();
            if (!tapped && frame >= 90) tapped = static_cast<bool>(UiAutomation().Tap("Title/SettingsButton"));
            if (musicSince < 0 && SoundManager::Instance().PlayingBgmData() != nullptr) musicSince = frame;
            if (tapped && musicSince >= 0 && frame - musicSince >= 90) Runtime::Current().Platform().RequestQuit();
        });
    });
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("XDG_CACHE_HOME");
    ASSERT_EQ(code, DesktopApp::kOk);
    ASSERT_TRUE(tapped);
    ASSERT_GE(musicSince, 0) << "the title's music was rendered and started";

    const auto samples = ReadSamples(audioFile);
    ASSERT_GT(samples.size(), 44100u * 2 * 5) << "the device played for most of the run";
    // The OK sound, mono, as the synthesiser makes it.
    const auto ok = SoundSynth::InterfaceEffect("ok");
    std::vector<int16_t> okMono;
    for (size_t i = 0; i < ok->samples.size(); i += 2) okMono.push_back(ok->samples[i]);
    EXPECT_GT(BestMatch(samples, okMono), 0.6) << "the OK sound is in what the device played";

    // Music: two seconds on end in which every quarter second carries sound.
    const size_t frames = samples.size() / 2;
    int longest = 0, run = 0;
    for (size_t start = 0; start + 11025 <= frames; start += 11025) {
        double sum = 0;
        for (size_t i = start; i < start + 11025; ++i) sum += static_cast<double>(samples[i * 2]) * samples[i * 2];
        run = std::sqrt(sum / 11025) > 150 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 8) << "the music plays on";
}

}  // namespace
}  // namespace Velmora::Testing
