#!/usr/bin/env python3
"""Composes the game's music: one Standard MIDI File per track of BgmMaster.csv
(data/content/music/<resourceName>.mid) and its playback record (<resourceName>.json: where the loop starts
and ends, in seconds, and the track's volume).

    python3 tools/music/generate.py          # write the scores
    python3 tools/music/generate.py --check  # only check that the files on disk are what it would write

Every track is an intro played once and a loop section played for ever; both lengths are whole bars, so the
loop points fall on bar lines. After the loop's end the score plays the loop's first bars once more, so that
the cross-fade around the loop end overlaps the very music the loop starts with.

How a track is made (the composition rules below, driven by one seeded random source per track):
- a style per track: tempo, metre, key and mode, the instruments, how busy the drums are;
- harmony: a chord progression per four-bar phrase, drawn from progressions that suit the mode, the last
  phrase of a section turning back to the tonic;
- melody: a two-bar motif drawn per section (rhythm cells that fill the bar, a walk over the scale that
  prefers steps, lands chord tones on strong beats and stays in the instrument's range), repeated and
  varied over the phrase (answer bars shift the motif to the chord), phrase ends resting on a chord tone;
- accompaniment: sustained pads, arpeggios or on-beat chords per style; a bass on roots and fifths;
- drums (channel 10) only for the livelier tracks, with fills before each section change.
Standard library only; the output is byte-for-byte reproducible.
"""

import argparse
import csv
import json
import os
import random
import struct
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "data", "content", "music")
MASTER = os.path.join(ROOT, "data", "master", "BgmMaster.csv")
PPQ = 480

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
MIXOLYDIAN = [0, 2, 4, 5, 7, 9, 10]

# Progressions as scale degrees (0 = tonic), one chord per bar of a four-bar phrase.
PROGRESSIONS = {
    "major": [[0, 5, 3, 4], [0, 3, 4, 0], [0, 4, 5, 3], [3, 4, 2, 5], [0, 2, 3, 4], [5, 3, 0, 4]],
    "minor": [[0, 5, 2, 6], [0, 3, 6, 2], [0, 6, 5, 4], [5, 6, 0, 0], [0, 3, 4, 0]],
}
CADENCE = {"major": [3, 4, 0, 0], "minor": [5, 6, 0, 0]}

# Rhythm cells in beats; a bar is filled with cells that sum to its length.
CELLS = {
    "calm": [[2], [1.5, 0.5], [1, 1], [3], [4]],
    "lively": [[1], [0.5, 0.5], [1, 0.5, 0.5], [0.75, 0.25], [1.5, 0.5], [2]],
    "waltz": [[1], [2], [0.5, 0.5], [1.5, 0.5], [3]],
}

# General MIDI programs (0-based) of the instruments the styles use.
PIANO, CELESTA, MUSIC_BOX, VIBES, MARIMBA, ACCORDION = 0, 8, 10, 11, 12, 21
NYLON_GUITAR, PIZZICATO, HARP, STRINGS, SLOW_STRINGS, CHOIR = 24, 45, 46, 48, 49, 52
TRUMPET, HORN, BRASS, OBOE, CLARINET, FLUTE, RECORDER, WHISTLE = 56, 60, 61, 68, 71, 73, 74, 78
ACOUSTIC_BASS, FINGER_BASS, CONTRABASS, WARM_PAD, BELLS = 32, 33, 43, 89, 14

# One style per track, keyed by resource name.
#   tempo, beats (per bar), key (MIDI note of the tonic near middle C), mode, feel (rhythm cells),
#   lead, lead_octave, pad, comp ("pad", "arp", "chords", "oompah"), bass, drums (0 none .. 3 busy),
#   intro_bars, loop_bars, volume (the record's playback volume)
STYLES = {
    "BgmVelmoraMorning": dict(tempo=92, beats=4, key=62, mode="major", feel="calm", lead=FLUTE, lead_octave=1,
                              pad=STRINGS, comp="arp", comp_program=HARP, bass=CONTRABASS, drums=0,
                              intro_bars=4, loop_bars=32, volume=0.9),
    "BgmSunnyMarch": dict(tempo=126, beats=4, key=65, mode="major", feel="lively", lead=RECORDER, lead_octave=1,
                          pad=ACCORDION, comp="chords", comp_program=PIANO, bass=ACOUSTIC_BASS, drums=2,
                          intro_bars=2, loop_bars=32, volume=0.85),
    "BgmCobbleWaltz": dict(tempo=150, beats=3, key=67, mode="major", feel="waltz", lead=ACCORDION, lead_octave=0,
                           pad=STRINGS, comp="oompah", comp_program=PIZZICATO, bass=ACOUSTIC_BASS, drums=1,
                           intro_bars=4, loop_bars=32, volume=0.85),
    "BgmMidnightOven": dict(tempo=104, beats=4, key=57, mode="dorian", feel="lively", lead=MARIMBA, lead_octave=1,
                            pad=WARM_PAD, comp="arp", comp_program=VIBES, bass=FINGER_BASS, drums=2,
                            intro_bars=2, loop_bars=32, volume=0.85),
    "BgmWindChimeStep": dict(tempo=138, beats=4, key=64, mode="mixolydian", feel="lively", lead=CELESTA, lead_octave=1,
                             pad=STRINGS, comp="arp", comp_program=HARP, bass=FINGER_BASS, drums=3,
                             intro_bars=2, loop_bars=40, volume=0.8),
    "BgmLanternNight": dict(tempo=84, beats=4, key=60, mode="minor", feel="calm", lead=OBOE, lead_octave=0,
                            pad=SLOW_STRINGS, comp="arp", comp_program=NYLON_GUITAR, bass=CONTRABASS, drums=1,
                            intro_bars=4, loop_bars=32, volume=0.9),
    "BgmRaidFanfare": dict(tempo=144, beats=4, key=60, mode="major", feel="lively", lead=TRUMPET, lead_octave=0,
                           pad=BRASS, comp="chords", comp_program=STRINGS, bass=ACOUSTIC_BASS, drums=3,
                           intro_bars=2, loop_bars=40, volume=0.8),
    "BgmStarTower": dict(tempo=76, beats=4, key=63, mode="major", feel="calm", lead=MUSIC_BOX, lead_octave=1,
                         pad=CHOIR, comp="pad", comp_program=SLOW_STRINGS, bass=CONTRABASS, drums=0,
                         intro_bars=4, loop_bars=32, volume=0.9),
    "BgmMoonCarnival": dict(tempo=132, beats=3, key=62, mode="minor", feel="waltz", lead=CLARINET, lead_octave=0,
                            pad=ACCORDION, comp="oompah", comp_program=PIZZICATO, bass=ACOUSTIC_BASS, drums=2,
                            intro_bars=4, loop_bars=40, volume=0.85),
    "BgmEndlessArchive": dict(tempo=96, beats=4, key=59, mode="minor", feel="calm", lead=HORN, lead_octave=0,
                              pad=SLOW_STRINGS, comp="arp", comp_program=CELESTA, bass=CONTRABASS, drums=1,
                              intro_bars=4, loop_bars=32, volume=0.9),
}

CHANNELS = dict(lead=0, pad=1, comp=2, bass=3, drums=9)


def scale_of(mode):
    return {"major": MAJOR, "minor": MINOR, "dorian": DORIAN, "mixolydian": MIXOLYDIAN}[mode]


def family_of(mode):
    return "major" if mode in ("major", "mixolydian") else "minor"


def degree_pitch(key, scale, degree):
    """MIDI note of a scale degree (any integer; 7 = the tonic an octave up)."""
    octave, step = divmod(degree, len(scale))
    return key + 12 * octave + scale[step]


def chord_degrees(root):
    return [root, root + 2, root + 4]


class Score:
    def __init__(self):
        self.events = {name: [] for name in CHANNELS}

    def note(self, part, start_beats, length_beats, pitch, velocity):
        start = round(start_beats * PPQ)
        end = max(start + 1, round((start_beats + length_beats) * PPQ) - 12)
        pitch = max(0, min(127, pitch))
        velocity = max(1, min(127, velocity))
        self.events[part].append((start, 1, pitch, velocity))
        self.events[part].append((end, 0, pitch, 0))


def plan_harmony(rng, style, bars):
    """One chord root (scale degree) per bar; sections of eight bars end on a cadence."""
    family = family_of(style["mode"])
    chords = []
    while len(chords) < bars:
        phrase_index = len(chords) // 4
        section_end = (phrase_index % 2 == 1) or len(chords) + 4 >= bars
        if section_end:
            chords += CADENCE[family]
        else:
            chords += rng.choice(PROGRESSIONS[family])
    return chords[:bars]


def fill_bar(rng, cells, beats):
    rhythm = []
    while sum(rhythm) < beats:
        room = beats - sum(rhythm)
        fitting = [c for c in cells if sum(c) <= room + 1e-9]
        cell = rng.choice(fitting) if fitting else [room]
        rhythm += cell
    return rhythm


def compose_motif(rng, style, beats):
    """A two-bar motif: rhythms and melodic steps (relative scale steps, applied to each bar's chord)."""
    cells = CELLS[style["feel"]]
    motif = []
    for _ in range(2):
        rhythm = fill_bar(rng, cells, beats)
        steps = []
        for i, _ in enumerate(rhythm):
            if i == 0:
                steps.append(rng.choice([0, 0, 2, 4]))  # start on a chord tone
            else:
                steps.append(rng.choices([-2, -1, 1, 2, -3, 3, 0], weights=[10, 26, 26, 10, 4, 4, 6])[0])
        motif.append(list(zip(rhythm, steps)))
    return motif


def melody(rng, score, style, chords, start_bar, scale, energy):
    beats = style["beats"]
    key = style["key"] + 12 * style["lead_octave"]
    low, high = -2, 11  # scale degrees the lead stays within
    motif = compose_motif(rng, style, beats)
    degree = 4
    for bar, root in enumerate(chords):
        phrase_bar = bar % 4
        if bar % 8 == 0 and bar > 0:
            motif = compose_motif(rng, style, beats)  # a new idea for each section
        source = motif[phrase_bar % 2]
        if phrase_bar >= 2 and rng.random() < 0.5:
            source = [(length, -step) for length, step in source]  # the answer turns the motif over
        t = (start_bar + bar) * beats
        tones = chord_degrees(root)
        for i, (length, step) in enumerate(source):
            if i == 0:
                # Strong beat: the chord tone nearest to where the line is.
                candidates = [d + 7 * o for d in tones for o in (-1, 0, 1)]
                degree = min(candidates, key=lambda d: (abs(d - degree - step), d))
            else:
                degree += step
            while degree > high:
                degree -= 7
            while degree < low:
                degree += 7
            last_of_phrase = phrase_bar == 3 and i == len(source) - 1
            if last_of_phrase:
                degree = min((d + 7 * o for d in tones for o in (0, 1)), key=lambda d: abs(d - degree))
            rest = rng.random() < (0.10 if energy > 1 else 0.18) and i > 0 and not last_of_phrase
            if not rest:
                accent = 12 if abs((t - round(t)) ) < 1e-9 and round(t) % beats == 0 else 0
                velocity = 70 + 8 * energy + accent + rng.randint(-6, 6)
                score.note("lead", t, length * (0.95 if style["feel"] != "lively" else 0.8),
                           degree_pitch(key, scale, degree), velocity)
            t += length


def accompaniment(rng, score, style, chords, start_bar, scale, sparse):
    beats = style["beats"]
    key = style["key"]
    for bar, root in enumerate(chords):
        t = (start_bar + bar) * beats
        tones = [degree_pitch(key - 12, scale, d) for d in chord_degrees(root)]
        # Pad: the chord held through the bar, voiced close around middle C.
        for pitch in tones:
            score.note("pad", t, beats, pitch + (12 if pitch < key - 7 else 0), 46 if sparse else 54)
        comp = style["comp"]
        if comp == "arp":
            pattern = [0, 1, 2, 1, 0, 2, 1, 2] if beats == 4 else [0, 1, 2, 1, 2, 1]
            for i, index in enumerate(pattern):
                if sparse and i % 2 == 1:
                    continue
                score.note("comp", t + i * 0.5, 0.5, tones[index] + 12, 58 + rng.randint(-5, 5))
        elif comp == "chords":
            for beat in range(beats):
                if sparse and beat % 2 == 1:
                    continue
                for pitch in tones:
                    score.note("comp", t + beat + (0.5 if beat % 2 else 0), 0.4, pitch + 12, 56 if beat % 2 else 64)
        elif comp == "oompah":
            for beat in range(1, beats):
                for pitch in tones:
                    score.note("comp", t + beat, 0.45, pitch + 12, 60)
        # "pad": the held chord alone.
        # Bass: root on the first beat, fifth or octave after.
        bass_root = degree_pitch(key - 24, scale, root)
        if beats == 3:
            score.note("bass", t, 1, bass_root, 84)
        elif sparse or style["drums"] == 0:
            score.note("bass", t, beats, bass_root, 76)
        else:
            score.note("bass", t, 1.5, bass_root, 86)
            score.note("bass", t + 1.5, 0.5, bass_root + 7, 70)
            score.note("bass", t + 2, 1.5, bass_root + (12 if rng.random() < 0.5 else 7), 80)
            score.note("bass", t + 3.5, 0.5, bass_root + 7, 70)


KICK, SNARE, CLOSED_HAT, OPEN_HAT, CRASH, RIDE, TAMBOURINE, SHAKER, LOW_TOM, HIGH_TOM = 36, 38, 42, 46, 49, 51, 54, 70, 45, 50


def drums(rng, score, style, bars, start_bar, section_bars=8):
    level = style["drums"]
    if level == 0:
        return
    beats = style["beats"]
    for bar in range(bars):
        t = (start_bar + bar) * beats
        fill = (bar % section_bars) == section_bars - 1
        if bar % section_bars == 0 and level >= 2:
            score.note("drums", t, 1, CRASH, 84)
        if beats == 3:
            score.note("drums", t, 1, KICK, 92)
            for beat in (1, 2):
                score.note("drums", t + beat, 0.5, CLOSED_HAT if level < 2 else TAMBOURINE, 60)
            continue
        if level == 1:
            score.note("drums", t, 1, KICK, 80)
            score.note("drums", t + 2, 1, SHAKER, 60)
            for beat in range(beats):
                score.note("drums", t + beat + 0.5, 0.5, SHAKER, 44)
            continue
        for beat in range(beats):
            if beat in (0, 2) or (level == 3 and beat == 2.5):
                score.note("drums", t + beat, 0.5, KICK, 96)
            if beat in (1, 3) and not (fill and beat == 3):
                score.note("drums", t + beat, 0.5, SNARE, 88)
            subdivisions = 4 if level == 3 else 2
            for s in range(subdivisions):
                hat = OPEN_HAT if (s == subdivisions - 1 and beat == 3 and level == 3) else CLOSED_HAT
                score.note("drums", t + beat + s / subdivisions, 1 / subdivisions, hat, 52 + (10 if s == 0 else 0))
        if level == 3 and rng.random() < 0.5:
            score.note("drums", t + 3.5, 0.5, KICK, 84)
        if fill:
            for i, tom in enumerate([HIGH_TOM, HIGH_TOM, LOW_TOM, LOW_TOM]):
                score.note("drums", t + 3 + i * 0.25, 0.25, tom, 80 + 4 * i)


def compose(resource, style, seed):
    # One random source per part, so that the tail can replay the loop's opening part by part.
    def part_rng(part):
        return random.Random(f"{seed}:{resource}:{part}")

    scale = scale_of(style["mode"])
    score = Score()
    intro, loop = style["intro_bars"], style["loop_bars"]
    tail = 2  # the loop's first bars once more, for the cross-fade past the loop end

    loop_chords = plan_harmony(part_rng("harmony"), style, loop)
    intro_chords = ([0] * (intro - 1) + [4]) if intro > 1 else [4]
    # Intro: the harmony thinly.
    accompaniment(part_rng("intro"), score, style, intro_chords, 0, scale, sparse=True)
    for repeat_start, bars in ((intro, loop), (intro + loop, tail)):
        chords = loop_chords[:bars]
        accompaniment(part_rng("accompaniment"), score, style, chords, repeat_start, scale, sparse=False)
        melody(part_rng("melody"), score, style, chords, repeat_start, scale, energy=style["drums"])
        drums(part_rng("drums"), score, style, bars, repeat_start)
    beats_per_bar = style["beats"]
    seconds_per_bar = beats_per_bar * 60.0 / style["tempo"]
    total_bars = intro + loop + tail
    record = {
        "bgm": f"{resource}.mid",
        "introLength": round(intro * seconds_per_bar, 6),
        "endLength": round((intro + loop) * seconds_per_bar, 6),
        "length": round(total_bars * seconds_per_bar, 6),
        "volume": style["volume"],
        "tempo": style["tempo"],
        "beatsPerBar": beats_per_bar,
    }
    return write_midi(score, style, total_bars), record


def var_len(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    data = bytearray()
    last = 0
    for tick, payload in events:
        data += var_len(tick - last) + payload
        last = tick
    data += var_len(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write_midi(score, style, total_bars):
    end_tick = total_bars * style["beats"] * PPQ
    tempo = round(60_000_000 / style["tempo"])
    conductor = [
        (0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, b"\xff\x58\x04" + bytes([style["beats"], 2, 24, 8])),
        (end_tick, b"\xff\x01\x04" + b"end."),
    ]
    chunks = [track_chunk(conductor)]
    programs = dict(lead=style["lead"], pad=style["pad"], comp=style["comp_program"], bass=style["bass"])
    volumes = dict(lead=100, pad=72, comp=84, bass=96, drums=88)
    pans = dict(lead=64, pad=44, comp=84, bass=64, drums=64)
    for part, channel in CHANNELS.items():
        notes = sorted(score.events[part], key=lambda e: (e[0], e[1], e[2]))
        if not notes:
            continue
        events = []
        if part != "drums":
            events.append((0, bytes([0xC0 | channel, programs[part]])))
        events.append((0, bytes([0xB0 | channel, 7, volumes[part]])))
        events.append((0, bytes([0xB0 | channel, 10, pans[part]])))
        events.append((0, bytes([0xB0 | channel, 91, 48])))  # a little reverb
        for tick, on, pitch, velocity in notes:
            status = (0x90 if on else 0x80) | channel
            events.append((min(tick, end_tick), bytes([status, pitch, velocity if on else 64])))
        chunks.append(track_chunk(events))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
    return header + b"".join(chunks)


def tracks():
    with open(MASTER, encoding="utf-8") as f:
        return [row["resourceName"] for row in csv.DictReader(f)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="only compare with the files on disk")
    parser.add_argument("--seed", default="velmora", help="seed of the composition (default: velmora)")
    args = parser.parse_args()
    wanted = {}
    for resource in tracks():
        if resource not in STYLES:
            sys.exit(f"no style for the track {resource} of BgmMaster.csv")
        midi, record = compose(resource, STYLES[resource], args.seed)
        wanted[f"{resource}.mid"] = midi
        wanted[f"{resource}.json"] = (json.dumps(record, indent=2) + "\n").encode()
    if args.check:
        stale = []
        for name, data in wanted.items():
            path = os.path.join(OUT_DIR, name)
            if not os.path.exists(path) or open(path, "rb").read() != data:
                stale.append(name)
        extra = sorted(set(os.listdir(OUT_DIR)) - set(wanted)) if os.path.isdir(OUT_DIR) else []
        if stale or extra:
            sys.exit("music out of date (run tools/music/generate.py): " + ", ".join(stale + extra))
        return
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, data in wanted.items():
        with open(os.path.join(OUT_DIR, name), "wb") as f:
            f.write(data)
    print(f"wrote {len(wanted)} files to {os.path.relpath(OUT_DIR, ROOT)}")


if __name__ == "__main__":
    main()
