/*
 * Turns a name, or a voice's parameters, into a finished stereo clip. A recipe function allocates
 * a mono Buffer, the instruments (Tone, Bell, NoiseBurst, or the formant loop in Voice) add their
 * signal to it, and Finish normalises, fades and converts the sum to 16-bit. Randomness comes from
 * Noise, seeded from the inputs, so results repeat. The thread-local lengthsOnly flag is read
 * once, when a Buffer is constructed; from then on the Buffer's own copy makes the instruments
 * skip their work and Finish return a silent clip.
 */
#include "presentation/sound/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Velmora::SoundSynth {
namespace {

constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

// FNV-1a: a name's stable number.
uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 (UTF-8 names) from being sign-extended where char is signed,
    // which would change the hash between platforms. The multiplication wraps modulo 2^32 by
    // design.
    for (char c : text) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h;
}

// A small deterministic noise source.
class Noise {
public:
    // Setting the lowest bit keeps the state from being zero, a value the shifts and XORs could
    // never leave. It also means that seeds 6 and 7 give the same sequence.
    explicit Noise(uint32_t seed) : state_(seed | 1u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 2^32 - 1, so the result lies strictly between -1 and 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// Written by LengthsOnly and read by Buffer's constructor. Being per thread, a guard on one thread
// doesn't silence sounds made on another.
thread_local bool lengthsOnly = false;

// A mono buffer of doubles, mixed into and then turned into a stereo clip; only its length while
// sounds are made as lengths alone.
struct Buffer {
    // The members are initialised in declaration order, and samples needs both size and
    // lengthOnly, so they must stay declared before it. Buffer(1.0) has size 44100 in either mode.
    explicit Buffer(double seconds)
        : size(static_cast<size_t>(seconds * kRate)), lengthOnly(lengthsOnly), samples(lengthOnly ? 0 : size, 0.0) {}
    size_t size;
    bool lengthOnly;
    std::vector<double> samples;
    size_t Size() const { return size; }
};

// Attack, then exponential decay with the given time constant.
double Envelope(double t, double attack, double decay) {
    if (t < 0) return 0;
    // With an attack of 0 this branch is never taken, so nothing is divided by zero.
    if (t < attack) return t / attack;
    // Starts at 1 where the attack ends, so the two parts join without a step; one decay time
    // later it is down to about 0.37.
    return std::exp(-(t - attack) / decay);
}

// A resonant band-pass filter (constant peak gain), for formants and coloured noise.
class BandPass {
public:
    BandPass(double frequency, double q) { Set(frequency, q); }
    // Changes the coefficients but keeps the filter's past samples, so a sound can be retuned
    // while it runs without restarting the filter. The clamp keeps the centre between 20 and 19845
    // Hz, below half the sample rate.
    void Set(double frequency, double q) {
        const double w = kTau * std::clamp(frequency, 20.0, kRate * 0.45) / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double Process(double x) {
        // There is no term for x1_ because that coefficient is zero in this band-pass; x1_ is
        // stored only to become x2_ on the next call.
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A tone whose pitch glides from `from` to `to` (Hz) over its length, with a few harmonics.
void Tone(Buffer& out, double start, double length, double from, double to, double gain, double attack, double decay,
          std::array<double, 4> harmonics = {1, 0, 0, 0}) {
    if (out.lengthOnly) return;
    double phase = 0;
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(length * kRate);
    // A tone that would run past the buffer's end is cut there, so recipes may overlap notes
    // freely without growing the clip.
    for (size_t i = 0; i < count && first + i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide is even in pitch, not in Hz, so both ends must be above zero: from 90 to 45 Hz
        // over 0.4 s, it passes about 63.6 Hz at 0.2 s.
        const double f = from * std::pow(to / from, t / length);
        // The phase is summed sample by sample because the frequency changes; computing it as
        // frequency times time would bend the pitch wrongly during a glide.
        phase += kTau * f / kRate;
        double s = 0;
        for (size_t h = 0; h < harmonics.size(); ++h) s += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        out.samples[first + i] += gain * s * Envelope(t, attack, decay);
    }
}

// A two-operator FM bell: inharmonic partials that ring down.
void Bell(Buffer& out, double start, double frequency, double gain, double decay, double ratio = 3.5, double index = 2.5) {
    if (out.lengthOnly) return;
    const auto first = static_cast<size_t>(start * kRate);
    for (size_t i = 0; first + i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = Envelope(t, 0.002, decay);
        // The envelope is also near zero at the very start of the attack, so without the time
        // check the loop would end on its first sample. With a decay of 0.12 the threshold comes
        // after about 1.1 s.
        if (env < 1e-4 && t > 0.01) break;
        // The modulation shrinks with the envelope, so the bell starts bright and its overtones
        // die away before the base tone does.
        const double modulator = index * env * std::sin(kTau * frequency * ratio * t);
        out.samples[first + i] += gain * env * std::sin(kTau * frequency * t + modulator);
    }
}

// Filtered noise whose centre glides from `from` to `to`.
void NoiseBurst(Buffer& out, double start, double length, double from, double to, double q, double gain, double attack,
                double decay, uint32_t seed) {
    if (out.lengthOnly) return;
    Noise noise(seed);
    BandPass filter(from, q);
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < count && first + i < out.Size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Retuning every 32 samples (about 0.7 ms) spares a pow, sin and cos per sample, and the
        // steps are small enough for a smooth glide.
        if (i % 32 == 0) filter.Set(from * std::pow(to / from, t / length), q);
        out.samples[first + i] += gain * filter.Process(noise.Next()) * Envelope(t, attack, decay);
    }
}

// The finished clip: normalised to a peak of `peak`, with a short fade at both ends against clicks,
// stereo with the same signal on both sides.
std::shared_ptr<AudioClip> Finish(Buffer& buffer, double peak = 0.7) {
    if (buffer.lengthOnly) {
        auto silent = std::make_shared<AudioClip>();
        silent->sampleRate = kRate;
        silent->channels = 2;
        // Samples stay empty and the length travels in silentFrames, counted in frames, not in
        // single left and right values.
        silent->silentFrames = static_cast<int64_t>(buffer.Size());
        return silent;
    }
    double highest = 0;
    for (double s : buffer.samples) highest = std::max(highest, std::abs(s));
    // An all-zero buffer has no peak to scale to; 0 avoids the division and leaves silence. Since
    // the sum is rescaled here, the gains in a recipe set only the balance between its layers.
    const double scale = highest > 0 ? peak / highest : 0;
    // 220 samples, about 5 ms, but at most half the buffer so that the fades never overlap. For a
    // buffer of 0 or 1 samples this is 0, and neither fade below then divides by it.
    const size_t fade = std::min<size_t>(buffer.Size() / 2, kRate / 200);
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = kRate;
    clip->channels = 2;
    clip->samples.resize(buffer.Size() * 2);
    for (size_t i = 0; i < buffer.Size(); ++i) {
        double s = buffer.samples[i] * scale;
        if (i < fade) s *= static_cast<double>(i) / static_cast<double>(fade);
        if (i + fade > buffer.Size()) s *= static_cast<double>(buffer.Size() - i) / static_cast<double>(fade);
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        clip->samples[i * 2] = v;
        clip->samples[i * 2 + 1] = v;
    }
    return clip;
}

// Equal temperament: Note(12) is 880 Hz, Note(-12) is 220 Hz.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

// The old value is saved before the flag changes. The "or" means that an inner guard with on =
// false can't bring samples back inside an outer one that is on.
LengthsOnly::LengthsOnly(bool on) : previous_(lengthsOnly) { lengthsOnly = lengthsOnly || on; }

// Restores what this guard found, so nested guards must end in reverse order, as locals do.
LengthsOnly::~LengthsOnly() { lengthsOnly = previous_; }

// The seed feeds just the noise layers; the pitches are fixed in each recipe. An unknown name
// gives nullptr, unlike SkillEffect, which makes a sound for any name.
std::shared_ptr<AudioClip> InterfaceEffect(std::string_view name) {
    const uint32_t seed = Hash(name);
    if (name == "ok") {
        // Two rising notes, 880 then about 1319 Hz; the second starts 20 ms before the first ends
        // and stops exactly at the buffer's end. "cancel" has the same timing but falls.
        Buffer b(0.16);
        Tone(b, 0.0, 0.07, Note(12), Note(12), 0.6, 0.003, 0.03, {1, 0.3, 0, 0});
        Tone(b, 0.05, 0.11, Note(19), Note(19), 0.6, 0.003, 0.04, {1, 0.3, 0, 0});
        return Finish(b, 0.55);
    }
    if (name == "cancel") {
        Buffer b(0.16);
        Tone(b, 0.0, 0.07, Note(7), Note(7), 0.6, 0.003, 0.03, {1, 0.4, 0, 0});
        Tone(b, 0.05, 0.11, Note(0), Note(-2), 0.6, 0.003, 0.04, {1, 0.4, 0, 0});
        return Finish(b, 0.5);
    }
    if (name == "lvup") {
        Buffer b(0.7);
        const int steps[] = {3, 7, 10, 15};
        for (int i = 0; i < 4; ++i) {
            // Notes enter 70 ms apart and ring longer as they climb (decay 0.09 up to 0.24). The
            // bell at 0.28 s falls where a fifth step would.
            Tone(b, 0.07 * i, 0.4, Note(steps[i]), Note(steps[i]), 0.5, 0.004, 0.09 + 0.05 * i, {1, 0.5, 0.25, 0.1});
        }
        Bell(b, 0.28, Note(27), 0.25, 0.25);
        return Finish(b, 0.6);
    }
    if (name == "releaseSeal") {
        Buffer b(1.2);
        // The noise takes 0.35 s to swell, so it crests just as the five bells start to enter, at
        // 0.30 to 0.54 s.
        NoiseBurst(b, 0, 0.9, 800, 9000, 2.5, 0.5, 0.35, 0.3, seed);
        for (int i = 0; i < 5; ++i) Bell(b, 0.3 + 0.06 * i, Note(15 + 4 * i), 0.3, 0.45, 2.0, 1.2);
        return Finish(b, 0.6);
    }
    if (name == "belongingsLvup") {
        Buffer b(0.7);
        Bell(b, 0, Note(22), 0.6, 0.22, 2.76, 3.0);
        Bell(b, 0.09, Note(29), 0.45, 0.3, 2.76, 2.0);
        return Finish(b, 0.6);
    }
    if (name == "skillCharged") {
        Buffer b(0.4);
        Tone(b, 0, 0.35, Note(17), Note(29), 0.4, 0.02, 0.12, {1, 0, 0.3, 0});
        NoiseBurst(b, 0.05, 0.3, 6000, 12000, 4, 0.25, 0.01, 0.1, seed);
        return Finish(b, 0.5);
    }
    if (name == "skillReserved") {
        Buffer b(0.12);
        Tone(b, 0, 0.1, Note(24), Note(24), 0.5, 0.001, 0.02, {1, 0, 0.5, 0});
        NoiseBurst(b, 0, 0.02, 3000, 3000, 1, 0.3, 0.0005, 0.004, seed);
        return Finish(b, 0.45);
    }
    if (name == "bossAppeared") {
        Buffer b(1.6);
        for (int semitone : {-24, -17, -12}) {
            // A slow 0.25 s swell on 110, 165 and 220 Hz; the noise and falling tone below have a
            // 2 ms attack, so the thud is heard first.
            Tone(b, 0.0, 1.5, Note(semitone), Note(semitone), 0.4, 0.25, 0.6, {1, 0.7, 0.5, 0.35});
        }
        NoiseBurst(b, 0, 0.5, 120, 60, 1.2, 0.8, 0.002, 0.15, seed);
        Tone(b, 0, 0.4, 90, 45, 0.8, 0.002, 0.12);
        return Finish(b, 0.7);
    }
    if (name == "enemyDefeated") {
        Buffer b(0.55);
        NoiseBurst(b, 0, 0.5, 2500, 300, 1.5, 0.7, 0.002, 0.12, seed);
        Tone(b, 0, 0.3, 300, 80, 0.5, 0.002, 0.08);
        Bell(b, 0.08, Note(19), 0.2, 0.15);
        return Finish(b, 0.6);
    }
    return nullptr;
}

std::shared_ptr<AudioClip> SkillEffect(std::string_view name) {
    // Splits at the last underscore, so a timbre may contain underscores itself. Without one, the
    // whole name serves as both timbre and gesture: "hit" alone still gets the hit shape.
    const size_t underscore = name.rfind('_');
    const std::string_view timbre = name.substr(0, underscore);
    const std::string_view gesture = underscore == std::string_view::npos ? name : name.substr(underscore + 1);
    // Hashed from the timbre without the gesture, so "bell_cast" and "bell_hit" share one base
    // note, bell ratio and noise colour. The shifts below take different bits for each trait.
    const uint32_t seed = Hash(timbre);
    // The timbre's own colour: a base note, how bell-like and how noisy it is.
    const int base = static_cast<int>(seed % 12) - 5;
    const double bellRatio = 1.4 + static_cast<double>((seed >> 4) % 8) * 0.35;
    // Ranges from 800 to 4850 Hz. The highest glide target, four times this in "charge", is 19400
    // Hz, still under the filter's 19845 Hz limit.
    const double noiseCentre = 800.0 + static_cast<double>((seed >> 8) % 10) * 450.0;
    const std::array<double, 4> partials = {1, static_cast<double>((seed >> 12) % 5) * 0.15,
                                            static_cast<double>((seed >> 16) % 4) * 0.12, 0.05};
    if (gesture == "cast") {
        Buffer b(0.6);
        Tone(b, 0, 0.5, Note(base), Note(base + 12), 0.5, 0.03, 0.2, partials);
        NoiseBurst(b, 0, 0.5, noiseCentre, noiseCentre * 3, 3, 0.3, 0.05, 0.2, seed);
        return Finish(b, 0.5);
    }
    if (gesture == "charge") {
        Buffer b(1.1);
        // The long attack makes the sound build for most of its second. The next tone runs seven
        // semitones above this one from start to end, so the interval holds throughout the glide.
        Tone(b, 0, 1.0, Note(base - 12), Note(base + 7), 0.45, 0.6, 0.3, partials);
        Tone(b, 0, 1.0, Note(base - 5), Note(base + 14), 0.25, 0.7, 0.3, partials);
        NoiseBurst(b, 0, 1.0, noiseCentre * 0.5, noiseCentre * 4, 5, 0.25, 0.7, 0.3, seed + 1);
        return Finish(b, 0.5);
    }
    if (gesture == "hit") {
        Buffer b(0.45);
        NoiseBurst(b, 0, 0.3, noiseCentre * 2, noiseCentre * 0.6, 1.2, 0.8, 0.001, 0.05, seed + 2);
        // A low thump dropping one octave in a quarter of a second; with base 0 it goes from about
        // 165 to 82 Hz.
        Tone(b, 0, 0.25, Note(base - 17), Note(base - 29), 0.7, 0.001, 0.06);
        Bell(b, 0.005, Note(base + 12), 0.3, 0.12, bellRatio, 2.0);
        return Finish(b, 0.65);
    }
    // "release" and any other gesture: a burst that rings out.
    Buffer b(1.0);
    // Reached for unmatched gestures too, so SkillEffect never returns nullptr.
    NoiseBurst(b, 0, 0.7, noiseCentre * 3, noiseCentre * 0.4, 1.5, 0.7, 0.003, 0.2, seed + 3);
    Bell(b, 0.0, Note(base), 0.4, 0.45, bellRatio, 3.0);
    Bell(b, 0.05, Note(base + 7), 0.3, 0.4, bellRatio, 2.0);
    Tone(b, 0, 0.5, Note(base - 24), Note(base - 31), 0.6, 0.002, 0.15);
    return Finish(b, 0.65);
}

// Source and filter: a pulse wave at the speaking pitch runs through three band-passes tuned to a
// vowel's formants, syllable by syllable. The variant must not be negative, since it enters the
// vowel index through a remainder.
std::shared_ptr<AudioClip> Voice(float pitch, int kind, int variant, float brightness) {
    // Vowel formants (F1, F2, F3 in Hz), scaled up a little for brightness: a, i, u, e, o.
    static constexpr std::array<std::array<double, 3>, 5> kVowels = {
        {{800, 1300, 2800}, {320, 2500, 3300}, {380, 1200, 2500}, {500, 1900, 2700}, {520, 900, 2600}}};
    const int syllables = kind == 0 ? 1 : kind == 1 ? 2 + variant % 2 : 3 + variant % 3;
    const double syllableSeconds = kind == 0 ? 0.22 : 0.16;
    // The extra 0.15 s leaves room for the last syllable, which is stretched to 1.6 times its
    // length: at most 0.22 * 0.6 = 0.132 s more. Kind 1 with variant 1 has three syllables and
    // lasts 0.63 s.
    Buffer b(syllables * syllableSeconds + 0.15);
    Noise noise(Hash("voice") + static_cast<uint32_t>(variant * 7919 + kind * 131) + static_cast<uint32_t>(pitch));
    // Filters and phase live outside the syllable loop, so the voice runs on from one syllable to
    // the next without a restart.
    BandPass f1(800, 8), f2(1300, 10), f3(2800, 12);
    double phase = 0;
    const double scale = 1.0 + 0.12 * brightness;
    // This loop writes to the samples directly, so it must be skipped for a length-only buffer,
    // whose vector is empty.
    for (int s = 0; s < syllables && !b.lengthOnly; ++s) {
        // Kind 1 with variant 1 picks indices 3, 1, 4: e, i, o. The last syllable also has a next
        // vowel to lean towards (here u), though it is never spoken.
        const auto& vowel = kVowels[static_cast<size_t>((variant * 3 + s * (2 + kind)) % 5)];
        const auto& next = kVowels[static_cast<size_t>((variant * 3 + (s + 1) * (2 + kind)) % 5)];
        const auto first = static_cast<size_t>(s * syllableSeconds * kRate);
        const auto count = static_cast<size_t>(syllableSeconds * kRate * (s + 1 == syllables ? 1.6 : 1.0));
        // Intonation: an attack shout falls, a call rises to its last syllable, a spell card lifts at the end.
        const double rise = kind == 0 ? -0.25 : kind == 1 ? 0.08 * s : (s + 1 == syllables ? 0.35 : 0.05 * s);
        for (size_t i = 0; i < count && first + i < b.Size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(count);
            // t restarts with each syllable, so the pitch returns to the base before each rise or
            // fall: an attack shout at 200 Hz ends near 150. The sine adds a 2% vibrato.
            const double f0 = pitch * (1 + rise * t) * (1 + 0.02 * std::sin(kTau * 5.5 * static_cast<double>(i) / kRate));
            phase += f0 / kRate;
            // Phase here counts cycles, not radians as in Tone; keeping it in 0 to 1 is what
            // shapes the saw below.
            phase -= std::floor(phase);
            // A glottal pulse: a falling saw with a little breath.
            const double source = (1 - 2 * phase) * 0.8 + 0.15 * noise.Next();
            if (i % 64 == 0) {
                // The vowel holds for 60% of the syllable, then slides to the next; at t = 0.8 the
                // formants are halfway between the two.
                const double blend = std::clamp((t - 0.6) / 0.4, 0.0, 1.0);
                f1.Set((vowel[0] + (next[0] - vowel[0]) * blend) * scale, 8);
                f2.Set((vowel[1] + (next[1] - vowel[1]) * blend) * scale, 10);
                f3.Set((vowel[2] + (next[2] - vowel[2]) * blend) * scale, 12);
            }
            const double voiced = f1.Process(source) + 0.6 * f2.Process(source) + 0.3 * f3.Process(source);
            // Each syllable swells and fades; a soft consonant of noise at its start.
            const double env = std::sin(std::numbers::pi * std::min(1.0, t * 1.1)) * (t < 0.08 ? t / 0.08 : 1.0);
            const double consonant = t < 0.06 ? noise.Next() * 0.25 * (1 - t / 0.06) : 0;
            b.samples[first + i] += voiced * env + consonant;
        }
    }
    return Finish(b, 0.6);
}

}  // namespace Velmora::SoundSynth
