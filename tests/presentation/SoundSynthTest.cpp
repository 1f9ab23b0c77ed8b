// The synthesised effects and voices: each one sounds (not silent, not clipped), ends soon, and differs
// from the others; the same name always gives the same samples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/sound/SoundSynth.h"

namespace Velmora {
namespace {

// Builds the whole set of synthesised sounds and checks each for loudness, length and difference
// from the rest. EverySound makes the list in a fixed order, and Measure reduces a clip to its
// average level and highest peak. The second test builds the same list twice, with samples and as
// lengths alone, and compares the two entry by entry, so both must keep the same order.
struct Loudness {
    double rms = 0;
    int peak = 0;
};

// Squares are summed as doubles, and each sample is widened to int before its absolute value is
// taken, so -32768 gives 32768 without overflow. A clip with no samples measures 0 instead of
// dividing by zero.
Loudness Measure(const AudioClip& clip) {
    Loudness l;
    double sum = 0;
    for (int16_t s : clip.samples) {
        sum += static_cast<double>(s) * s;
        l.peak = std::max(l.peak, std::abs(static_cast<int>(s)));
    }
    l.rms = clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
    return l;
}

// The order matters to the last test, which picks an entry by index: interface effects are 0 to 8,
// skill effects 9 to 13, voices 14 to 17.
std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> EverySound() {
    std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> clips;
    for (const char* name : {"ok", "cancel", "lvup", "releaseSeal", "belongingsLvup", "skillCharged", "skillReserved",
                             "bossAppeared", "enemyDefeated"}) {
        clips.emplace_back(name, SoundSynth::InterfaceEffect(name));
    }
    for (const char* name : {"bell_cast", "bell_charge", "bell_hit", "bell_release", "anvil_hit"}) {
        clips.emplace_back(name, SoundSynth::SkillEffect(name));
    }
    for (int kind = 0; kind < 3; ++kind) {
        clips.emplace_back("voice" + std::to_string(kind), SoundSynth::Voice(260, kind, 1, 0.5f));
    }
    // Differs from "voice1" in the first argument alone, so that argument has to change the
    // samples.
    clips.emplace_back("lower voice", SoundSynth::Voice(200, 1, 1, 0.5f));
    return clips;
}

TEST(SoundSynthTest, EveryEffectAndVoiceSoundsEndsSoonAndIsItsOwn) {
    const auto clips = EverySound();
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& [name, clip] = clips[i];
        SCOPED_TRACE(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Seconds(), 0.05);
        EXPECT_LT(clip->Seconds(), 2.0);
        const Loudness l = Measure(*clip);
        EXPECT_GT(l.rms, 500) << "audible";
        EXPECT_LT(l.peak, 32000) << "not clipped";
        // Compares with the earlier clips only, which covers every pair once.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(clip->samples, clips[j].second->samples) << "same as " << clips[j].first;
    }
    EXPECT_EQ(SoundSynth::SkillEffect("bell_hit")->samples, SoundSynth::SkillEffect("bell_hit")->samples);
    // An unknown name gives no clip at all, not a silent one.
    EXPECT_EQ(SoundSynth::InterfaceEffect("no such effect"), nullptr);
}

// For an output that plays nothing, each sound comes as a silent clip exactly as long as the real one.
TEST(SoundSynthTest, SoundsMadeAsLengthsAloneLastAsLongAsTheRealOnes) {
    const auto real = EverySound();
    std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> lengths;
    {
        // Lengths alone are made while this object lives, so the inner block limits it to this one
        // list; the real clips were made before it.
        const SoundSynth::LengthsOnly only(true);
        lengths = EverySound();
    }
    ASSERT_EQ(lengths.size(), real.size());
    for (size_t i = 0; i < real.size(); ++i) {
        SCOPED_TRACE(real[i].first);
        EXPECT_TRUE(lengths[i].second->samples.empty());
        EXPECT_EQ(lengths[i].second->Frames(), real[i].second->Frames());
        EXPECT_EQ(lengths[i].second->sampleRate, real[i].second->sampleRate);
    }
    const SoundSynth::LengthsOnly off(false);
    // Entry 11 is "bell_hit": nine interface effects come first, then "bell_cast" and
    // "bell_charge".
    EXPECT_EQ(SoundSynth::SkillEffect("bell_hit")->samples, real[11].second->samples) << "samples again after the scope";
}

}  // namespace
}  // namespace Velmora
