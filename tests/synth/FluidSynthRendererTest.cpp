// The music scores rendered with FluidSynth: the same clip every time, long enough for the loop end's
// cross-fade, and a loop end that sounds like the loop start, so the repeat is seamless.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "content/MusicLibrary.h"
#include "platform/synth/FluidSynthRenderer.h"

namespace Velmora {
namespace {

using Synth::FluidSynthRenderer;

std::span<const uint8_t> Bytes(std::string_view content) {
    return {reinterpret_cast<const uint8_t*>(content.data()), content.size()};
}

// Energy of each 1/10 s of one channel over a window: the music's loudness contour there.
std::vector<double> Contour(const AudioClip& clip, double startSeconds, double seconds) {
    const int step = clip.sampleRate / 10;
    std::vector<double> contour;
    const auto first = static_cast<int64_t>(startSeconds * clip.sampleRate);
    for (int64_t frame = first; frame + step <= first + static_cast<int64_t>(seconds * clip.sampleRate);
         frame += step) {
        double sum = 0;
        for (int64_t i = frame; i < frame + step; ++i) {
            const double s = clip.samples[static_cast<size_t>(i * 2)];
            sum += s * s;
        }
        contour.push_back(std::sqrt(sum / step));
    }
    return contour;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(a.size());
    mb /= static_cast<double>(b.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

TEST(FluidSynthRendererTest, TracksRenderTheSameEveryTimeAndTheirLoopEndsSoundLikeTheirLoopStarts) {
    const auto soundFont = FluidSynthRenderer::FindSoundFont();
    ASSERT_TRUE(soundFont) << "a General MIDI sound font (timgm6mb-soundfont) is installed";
    FluidSynthRenderer renderer(*soundFont);
    // A waltz, a march with drums, a slow track of long-ringing choir and music box.
    for (std::string_view track : {"BgmCobbleWaltz", "BgmSunnyMarch", "BgmStarTower"}) {
        SCOPED_TRACE(track);
        const auto* score = MusicLibrary::Find(std::string(track) + ".mid");
        const auto* record = MusicLibrary::Find(std::string(track) + ".json");
        ASSERT_NE(score, nullptr);
        ASSERT_NE(record, nullptr);
        const auto json = nlohmann::json::parse(record->content);
        const double loopStart = json["introLength"], loopEnd = json["endLength"];

        auto rendered = renderer.Render(Bytes(score->content));
        ASSERT_TRUE(rendered) << rendered.error();
        const AudioClip& clip = **rendered;
        EXPECT_EQ(clip.sampleRate, 44100);
        const double seconds = static_cast<double>(clip.samples.size()) / 2 / clip.sampleRate;
        EXPECT_GE(seconds, loopEnd + 0.25) << "the cross-fade at the loop end needs a quarter second past it";

        // The bars after the loop end replay the loop's first bars: once what rang before has died
        // down, their loudness follows the same contour, unlike another stretch of the track.
        const auto atStart = Contour(clip, loopStart + 0.3, 1.5);
        EXPECT_GT(Correlation(atStart, Contour(clip, loopEnd + 0.3, 1.5)), 0.7);
        EXPECT_LT(Correlation(atStart, Contour(clip, loopStart + 5.3, 1.5)), 0.6);

        if (track == "BgmSunnyMarch") {
            auto again = renderer.Render(Bytes(score->content));
            ASSERT_TRUE(again) << again.error();
            EXPECT_EQ(clip.samples, (*again)->samples) << "rendering follows the samples, not the wall clock";
        }
    }
}

TEST(FluidSynthRendererTest, WhatIsNotAScoreIsRefused) {
    const auto soundFont = FluidSynthRenderer::FindSoundFont();
    ASSERT_TRUE(soundFont);
    FluidSynthRenderer renderer(*soundFont);
    for (std::string_view bad : {std::string_view(""), std::string_view("RIFF....WAVEfmt "),
                                 std::string_view("MThd\0\0\0\6\0\1\0\1\1\xe0MTrk\0\0\0\xff", 26)}) {
        EXPECT_FALSE(renderer.Render(Bytes(bad))) << "input of " << bad.size() << " bytes";
    }
    FluidSynthRenderer noFont("/nonexistent/font.sf2");
    const auto* score = MusicLibrary::Find("BgmSunnyMarch.mid");
    ASSERT_NE(score, nullptr);
    auto result = noFont.Render(Bytes(score->content));
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("font.sf2"), std::string::npos) << result.error();
}

}  // namespace
}  // namespace Velmora
