#pragma once
// The game's sound effects and voices, synthesised by our own code: small additive, FM and filtered-noise
// instruments shaped by envelopes. Every sound comes from its name, so the same name always gives the
// same samples.
#include <memory>
#include <string_view>

#include "platform/AudioOutput.h"

namespace Velmora::SoundSynth {

// While one lives (on this thread, and `on`), sounds are made as their lengths alone, without samples
// (silent clips of the same length): for an audio output that plays nothing, as headless.
class LengthsOnly {
public:
    explicit LengthsOnly(bool on);
    ~LengthsOnly();
    LengthsOnly(const LengthsOnly&) = delete;
    LengthsOnly& operator=(const LengthsOnly&) = delete;

private:
    bool previous_;
};

// The nine interface and battle effects: "ok", "cancel", "lvup", "releaseSeal", "belongingsLvup",
// "skillCharged", "skillReserved", "bossAppeared", "enemyDefeated".
std::shared_ptr<AudioClip> InterfaceEffect(std::string_view name);

// A skill's effect named "<timbre>_<gesture>" (camera-work cues: "lantern_cast", "bell_hit"): the timbre
// (any word) sets the instrument, the gesture — cast, charge, hit, release — its shape.
std::shared_ptr<AudioClip> SkillEffect(std::string_view name);

// One utterance of a character's babble: `pitch` is the speaking voice's base frequency, `kind` 0 a short
// attack shout, 1 a skill call of a few syllables, 2 a longer spell-card call; `variant` picks the syllables.
std::shared_ptr<AudioClip> Voice(float pitch, int kind, int variant, float brightness);

}  // namespace Velmora::SoundSynth
