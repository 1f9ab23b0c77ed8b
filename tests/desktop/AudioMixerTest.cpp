// Mixing voices for the audio device: volume, loop points, mono and other rates, clipping.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/sdl/AudioMixer.h"

namespace Velmora::Testing {
namespace {

using Sdl::AudioMixer;

// Frame f of channel c holds (f + 1) * 100 * (c + 1), so an output sample tells which frame and
// channel it came from: Ramp(2, 2) is 100, 200, 200, 400. Mono ramps stay in the int16_t range up
// to 327 frames.
std::shared_ptr<AudioClip> Ramp(int frames, int channels = 1, int rate = 100) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = rate;
    clip->channels = channels;
    for (int f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) clip->samples.push_back(static_cast<int16_t>((f + 1) * 100 * (c + 1)));
    }
    return clip;
}

// `frames` counts per channel, so the buffer holds frames times channels interleaved samples. Each
// call moves the voices on, and the next one continues from there.
std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames * mixer.Channels()));
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, AVoiceEndsAfterItsClipAndMonoGoesToBothChannels) {
    AudioMixer mixer(100, 2);
    const VoiceId voice = mixer.Play(Ramp(3), 0.5f, false);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Half volume turns 100, 200, 300 into 50, 100, 150, each written twice. The two frames past
    // the clip are silence, and the voice is dropped within this same call.
    EXPECT_EQ(Mix(mixer, 5), (std::vector<int16_t>{50, 50, 100, 100, 150, 150, 0, 0, 0, 0}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixerTest, LoopingVoicesJumpFromTheLoopEndToTheLoopStart) {
    struct Case {
        const char* what;
        // The end is exclusive and -1 means the end of the clip. With 1 and 3, frames 0, 1, 2 play
        // as 100, 200, 300, then frames 1 and 2 repeat.
        int64_t loopStart, loopEnd;
        std::vector<int16_t> expected;  // mono output
    } cases[] = {
        {"whole clip", 0, -1, {100, 200, 300, 400, 100, 200, 300, 400}},
        {"inner loop", 1, 3, {100, 200, 300, 200, 300, 200, 300, 200}},
        {"loop end past the clip", 2, 99, {100, 200, 300, 400, 300, 400, 300, 400}},
        // Nonsense loop points never stall the mixer: the whole clip loops.
        {"empty range", 2, 2, {100, 200, 300, 400, 100, 200, 300, 400}},
        {"reversed range", 3, 1, {100, 200, 300, 400, 100, 200, 300, 400}},
    };
    for (const auto& c : cases) {
        AudioMixer mixer(100, 1);
        auto clip = Ramp(4);
        clip->loopStartFrame = c.loopStart;
        clip->loopEndFrame = c.loopEnd;
        const VoiceId voice = mixer.Play(clip, 1, true);
        EXPECT_EQ(Mix(mixer, 8), c.expected) << c.what;
        EXPECT_TRUE(mixer.IsPlaying(voice)) << c.what;
    }
}

TEST(AudioMixerTest, VoicesAddUpAndClipAtTheSampleRange) {
    AudioMixer mixer(100, 1);
    auto loud = std::make_shared<AudioClip>();
    loud->sampleRate = 100;
    loud->channels = 1;
    loud->samples = {30000, -30000, 1000};
    mixer.Play(loud, 1, false);
    mixer.Play(loud, 1, false);
    // 30000 + 30000 is held at 32767; wrapped to 16 bits it would come out as -5536. The last
    // sample, 1000 + 1000, is in range and passes unchanged.
    EXPECT_EQ(Mix(mixer, 3), (std::vector<int16_t>{32767, -32768, 2000}));
}

TEST(AudioMixerTest, StopVolumeAndPositionFollowTheVoice) {
    AudioMixer mixer(100, 1);
    const VoiceId a = mixer.Play(Ramp(50), 1, false);
    const VoiceId b = mixer.Play(Ramp(50), 1, false);
    Mix(mixer, 10);
    // The position is in seconds: 10 frames at 100 per second.
    EXPECT_DOUBLE_EQ(mixer.Position(a), 0.1);
    mixer.Stop(b);
    // Volume 0 silences a voice but does not end it, unlike Stop.
    mixer.SetVolume(a, 0);
    EXPECT_FALSE(mixer.IsPlaying(b));
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{0, 0}));
    EXPECT_TRUE(mixer.IsPlaying(a));
    // An empty clip or no clip at all plays nothing and holds no voice.
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play(std::make_shared<AudioClip>(), 1, true)));
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play(nullptr, 1, false)));
    // Only `a` is left.
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(AudioMixerTest, AClipOfHalfTheRateIsStretchedByInterpolation) {
    AudioMixer mixer(200, 1);
    const VoiceId voice = mixer.Play(Ramp(3, 1, 100), 1, false);
    // Each clip frame spans two output frames, the second being the midpoint to the next: 100,
    // 150, 200. The last frame has no successor and is held, hence 300 twice before the silence.
    EXPECT_EQ(Mix(mixer, 7), (std::vector<int16_t>{100, 150, 200, 250, 300, 300, 0}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(AudioMixerTest, StereoClipsKeepTheirChannels) {
    AudioMixer mixer(100, 2);
    mixer.Play(Ramp(2, 2), 1, false);
    EXPECT_EQ(Mix(mixer, 2), (std::vector<int16_t>{100, 200, 200, 400}));
}

}  // namespace
}  // namespace Velmora::Testing
