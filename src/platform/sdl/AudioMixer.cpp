/*
 * Mixes voices that the game thread starts and stops while the device thread pulls blocks through
 * Mix. One mutex guards the voice list, so a block sees either all or nothing of a change, and
 * Stop waits for a block in progress. Each voice carries a fractional position in clip frames; Mix
 * moves it by a step that combines both sample rates and the pitch, adds the interpolated samples
 * into a float buffer and rounds that to 16 bits at the end.
 */
#include "platform/sdl/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Sdl {
namespace {

int64_t ClipFrames(const AudioClip& clip) { return clip.Frames(); }

// The loop range of a clip; loop points outside the clip or in the wrong order loop the whole clip, so a
// bad clip can never stall the mixer on an empty range.
void LoopRange(const AudioClip& clip, int64_t& start, int64_t& end) {
    const int64_t frames = ClipFrames(clip);
    start = clip.loopStartFrame;
    // A negative loop end means the end of the clip. In a clip of 1000 frames, a loop start of
    // 1200 lies outside the range, so the loop becomes 0 to 1000.
    end = clip.loopEndFrame < 0 ? frames : std::min(clip.loopEndFrame, frames);
    if (start < 0 || start >= end) {
        start = 0;
        end = frames;
    }
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate, int channels) : sampleRate_(sampleRate), channels_(std::max(channels, 1)) {}

// An id is handed out even when nothing can be played, such as for a null clip or a start past the
// end; such an id simply reports as not playing. The rate check also protects the division in
// Position.
VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceStart& start) {
    std::lock_guard lock(mutex_);
    const VoiceId id = ++last_;
    if (clip && clip->channels > 0 && clip->sampleRate > 0 && start.startFrame < ClipFrames(*clip) && start.pitch > 0) {
        const auto position = static_cast<double>(std::max<int64_t>(start.startFrame, 0));
        voices_.push_back({id, std::move(clip), start.volume, start.loop, position, start.pitch});
    }
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

double AudioMixer::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    for (const auto& v : voices_) {
        // This is time within the clip, not time since the start: at pitch 2 it advances twice as
        // fast, and a loop sets it back.
        if (v.id == voice) return v.position / v.clip->sampleRate;
    }
    return 0;
}

int64_t AudioMixer::PositionFrames(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    for (const auto& v : voices_) {
        if (v.id == voice) return static_cast<int64_t>(v.position);
    }
    return 0;
}

size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void AudioMixer::Mix(int16_t* out, int frames) {
    if (frames <= 0) return;
    const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
    std::lock_guard lock(mutex_);
    // Summing in float lets loud voices exceed the 16-bit range together without wrapping.
    accumulator_.assign(total, 0.0f);
    for (auto& v : voices_) {
        const AudioClip& clip = *v.clip;
        const int64_t clipFrames = ClipFrames(clip);
        int64_t loopStart = 0, loopEnd = clipFrames;
        LoopRange(clip, loopStart, loopEnd);
        // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 advances
        // by 0.5.
        const double step = static_cast<double>(clip.sampleRate) / sampleRate_ * v.pitch;
        // A voice that does not loop ignores the loop points and plays through to the last frame.
        const int64_t end = v.loop ? loopEnd : clipFrames;
        if (clip.samples.empty()) {
            // A silent clip only keeps time.
            v.position += step * frames;
            if (v.loop) {
                while (v.position >= static_cast<double>(end)) v.position -= static_cast<double>(end - loopStart);
            }
            continue;
        }
        for (int f = 0; f < frames; ++f) {
            // Subtracting the loop length keeps the fraction: with a loop of 100 to 200, 200.5
            // becomes 100.5. It repeats because a large step can overshoot a short loop more than
            // once.
            if (v.loop) {
                while (v.position >= static_cast<double>(end)) v.position -= static_cast<double>(end - loopStart);
            } else if (v.position >= static_cast<double>(end)) {
                break;
            }
            const auto i0 = static_cast<int64_t>(v.position);
            const double t = v.position - static_cast<double>(i0);
            // The next frame for interpolation: the loop start when looping past the loop end.
            int64_t i1 = i0 + 1;
            // A voice that does not loop blends its last frame with itself, which keeps the read
            // inside the samples.
            if (i1 >= end) i1 = v.loop ? loopStart : i0;
            for (int c = 0; c < channels_; ++c) {
                // Output channels beyond the clip's repeat its last one: a stereo clip on four
                // channels reads 0, 1, 1, 1.
                const int sc = clip.channels == 1 ? 0 : std::min(c, clip.channels - 1);
                const float a = clip.samples[static_cast<size_t>(i0 * clip.channels + sc)];
                const float b = clip.samples[static_cast<size_t>(i1 * clip.channels + sc)];
                // With a = 100, b = 200 and t = 0.25 the sample is 125 before the volume is
                // applied.
                accumulator_[static_cast<size_t>(f) * static_cast<size_t>(channels_) + static_cast<size_t>(c)] +=
                    (a + static_cast<float>(t) * (b - a)) * v.volume;
            }
            v.position += step;
        }
    }
    // Finished voices are dropped after the loop over them, silent ones included; looping voices
    // stay until Stop.
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(ClipFrames(*v.clip)); });
    for (size_t i = 0; i < total; ++i) {
        // The clamp comes before the narrowing cast, so a sum of 40000 becomes 32767 and does not
        // wrap to a negative value.
        out[i] = static_cast<int16_t>(std::clamp(std::lround(accumulator_[i]), -32768L, 32767L));
    }
}

}  // namespace Velmora::Sdl
