// The sound manager on the headless output, which keeps time by the frames: the music's intro-and-loop
// playback by sample, requests of the playing track, the silence during an advertisement, the channel
// pool and the volume rules of effects and voices.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/sound/SoundManager.h"
#include "services/AdManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Plays silent clips of chosen lengths through the shared SoundManager and reads back the
// channels' positions and volumes. Frames are the only clock: RunSeconds counts 30 to a second,
// and a playing 44100 Hz clip moves 44100 / 30 = 1470 samples in each, which is why positions can
// be checked so closely. A music request is followed by at least one frame before its effect is
// read. Expected volumes are products of a sound's own volume and the player's setting, except
// where a test shows another rule.
class SoundManagerTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SoundManager::Instance().Initialize();
    }
    // The clip has a length but no sample data: half a second at 44100 Hz is 22050 silent frames.
    // The cast drops any fraction of a frame.
    static std::shared_ptr<AudioClip> SilentClip(double seconds, int rate = 44100) {
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = rate;
        clip->silentFrames = static_cast<int64_t>(seconds * rate);
        return clip;
    }
    // The intro and the end are loop points in seconds, and the clip runs on past the end: a loop
    // from 10 to 70 lies in a clip of 80.
    static BgmDataAsset Track(std::string name, float intro, float end, double seconds, float volume = 0.8f) {
        return BgmDataAsset{SilentClip(seconds), std::move(name), intro, end, volume};
    }
    SilentAudioOutput& Output() { return dynamic_cast<SilentAudioOutput&>(Rt().Platform().Audio()); }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.6 seconds gives 18 frames even if the
        // product comes out slightly below 18.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Rt().RunFrame();
    }
    float BgmVolume() { return CommonLibrary::GameManager::Instance().SettingInfo().BgmVolume(); }
};

TEST_F(SoundManagerTest, AnIntroAndLoopTrackCrossFadesAtTheLoopPointsBySample) {
    auto& sound = SoundManager::Instance();
    sound.PlayBgm(Track("Loop", 10, 70, 80), 1, 0.5f);
    Rt().RunFrame();  // nothing played before: the new track starts at once
    // At 44100 Hz the loop start of 10 s is sample 441000 and the end of 70 s is 3087000. Each
    // cross-fade starts a quarter second, 11025 samples, earlier: at 429975 and 3075975.
    EXPECT_EQ(sound.IntroLengthSamples(), 441000);
    EXPECT_EQ(sound.EndLengthSamples(), 3087000);
    EXPECT_EQ(sound.IntroLengthStartCrossFadeSamples(), 429975);
    EXPECT_EQ(sound.EndLengthStartCrossFadeSamples(), 3075975);
    // These pointers stay with the two channels, not with their roles. After the switch the
    // current channel is the one called sub here.
    SoundChannel* main = sound.CurrentBgmChannel();
    SoundChannel* sub = sound.OtherBgmChannel();
    ASSERT_TRUE(main->IsPlaying());
    EXPECT_FALSE(sub->IsPlaying());
    EXPECT_EQ(sub->TimeSamples(), 441000) << "the sub player waits at the loop start";
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(main->Volume(), 0.8f * BgmVolume()) << "faded in to volume × setting";

    // Step frame by frame up to the frame that passes the cross-fade start.
    while (main->TimeSamples() < 3075975) {
        // Checked in every frame before the crossing, so a switch even one frame early fails.
        EXPECT_FALSE(sound.IsBgmSwitching());
        Rt().RunFrame();
    }
    Rt().RunFrame();  // the loop check of the frame that sees it
    EXPECT_TRUE(sound.IsBgmSwitching());
    EXPECT_EQ(sound.CurrentBgmChannel(), sub) << "the sub player takes over";
    EXPECT_TRUE(sub->IsPlaying());
    const int64_t subStart = sub->TimeSamples();
    EXPECT_GE(subStart, 429975);
    // Up to two frames of 1470 samples may have played since the sub player started, hence a range
    // and not one exact position.
    EXPECT_LT(subStart, 429975 + 2 * 1470) << "it starts a quarter second before the loop start";
    RunSeconds(0.6);
    EXPECT_FALSE(main->IsPlaying()) << "the old player faded out over half a second and stopped";
    EXPECT_FALSE(sound.IsBgmSwitching());
    EXPECT_FLOAT_EQ(sub->Volume(), 0.8f * BgmVolume());

    // The next loop end hands back to the main player.
    while (sub->TimeSamples() < 3075975) Rt().RunFrame();
    // As at the first loop end, the position is passed in one frame and seen by the loop check in
    // the next.
    Rt().RunFrame();
    EXPECT_EQ(sound.CurrentBgmChannel(), main);
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(SoundManagerTest, TheTrackThatPlaysIsNotRestartedAndAnotherCrossFadesIn) {
    auto& sound = SoundManager::Instance();
    const auto track = Track("Town", 4, 40, 45);
    sound.PlayBgm(track, 1, 0.5f);
    RunSeconds(3);
    SoundChannel* current = sound.CurrentBgmChannel();
    const int64_t before = current->TimeSamples();
    // Asking for the playing track returns its own channel, and the next frame adds the usual 1470
    // samples instead of starting from 0.
    EXPECT_EQ(sound.PlayBgm(track, 1, 0.5f), current);
    Rt().RunFrame();
    EXPECT_EQ(current->TimeSamples(), before + 1470) << "it played on";

    sound.PlayBgm(Track("Boss", 2, 20, 25, 1.0f), 1, 0.5f);
    Rt().RunFrame();
    // The playing data names the new track at once, although the old one is still heard.
    const BgmDataAsset* playing = sound.PlayingBgmData();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->name, "Boss");
    EXPECT_GT(current->TimeSamples(), before) << "the old track fades out first";
    RunSeconds(0.6);
    // Only 19 frames have run since the request, at most 27930 samples, while the old track was
    // already near 130000. The bound of one second tells them apart.
    EXPECT_LT(sound.CurrentBgmChannel()->TimeSamples(), 44100) << "the new one starts from its beginning";
}

TEST_F(SoundManagerTest, AnAdvertisementSilencesTheMusicAndTheEffectsUntilItCloses) {
    auto& sound = SoundManager::Instance();
    sound.PlayBgm(Track("Town", 4, 40, 45, 0.8f), 1, 0.5f);
    RunSeconds(1);
    AdManager::Instance().Initialize(true, {}, {}, {});
    RunSeconds(2);  // the local network loads its video
    AdManager::Instance().ShowMovieAd(AdPlacement::Crystal, [] {});
    RunSeconds(1);
    // Without a showing advertisement the silence checks below would prove nothing, so the test
    // stops here if there is none.
    ASSERT_TRUE(AdManager::Instance().IsAdShowing());
    EXPECT_FLOAT_EQ(sound.CurrentBgmChannel()->Volume(), 0);
    SoundData effect{SilentClip(0.5), "Chime"};
    // An effect asked for during the advertisement still gets a channel; it is only played at
    // volume 0.
    EXPECT_FLOAT_EQ(sound.PlaySe(effect)->Volume(), 0);
    RunSeconds(16);
    UiAutomation ui;
    ASSERT_TRUE(ui.Tap("RewardedVideo/CloseButton"));  // watched to the end, then closed
    RunSeconds(0.1);
    ASSERT_FALSE(AdManager::Instance().IsAdShowing());
    EXPECT_FLOAT_EQ(sound.CurrentBgmChannel()->Volume(), 0.8f * BgmVolume());
    // This effect gives no volume of its own, so the setting alone is expected.
    EXPECT_FLOAT_EQ(sound.PlaySe(effect)->Volume(), CommonLibrary::GameManager::Instance().SettingInfo().SeVolume());
}

TEST_F(SoundManagerTest, EffectsShareAPoolThatGrowsAndVoicesIgnoreTheirOwnVolume) {
    auto& sound = SoundManager::Instance();
    auto& settings = CommonLibrary::GameManager::Instance().SettingInfo();
    settings.SetSeVolume(0.4f);
    settings.SetVoiceVolume(0.6f);
    SoundData effect{SilentClip(1.0), "Hit", false, 0.5f};
    SoundChannel* first = sound.PlaySe(effect);
    SoundChannel* second = sound.PlaySe(effect);
    EXPECT_NE(first, second) << "a channel still playing is not taken";
    EXPECT_EQ(sound.ChannelCount(), 2u);
    // The effect's own 0.5 halves the setting: 0.4 × 0.5 = 0.2. The same data played as a voice
    // gives 0.6, not 0.3.
    EXPECT_FLOAT_EQ(first->Volume(), 0.4f * 0.5f);
    EXPECT_FLOAT_EQ(sound.PlayVoice(effect)->Volume(), 0.6f) << "the voice setting alone";
    EXPECT_EQ(sound.ChannelCount(), 3u);
    // Longer than the one-second clip, so all three channels have finished and the first can be
    // taken again.
    RunSeconds(1.2);
    EXPECT_EQ(sound.PlaySe(effect), first) << "a finished channel is used again";
    EXPECT_EQ(sound.ChannelCount(), 3u) << "the pool never shrinks";
}

}  // namespace
}  // namespace Velmora
