#!/usr/bin/env python3
"""Writes the skill camera work of the battle characters (data/content/camerawork/<Resource>Skill.json for the
shot and <Resource>SpecialSkill.json for the spell card) from the shot plans below: each character's own
staging (where the camera stands, which way it circles, its colour, its effect, how many hits its spell card
lands, whether time slows) poured into the two shapes every skill shares.

    python3 tools/camerawork/generate.py          # rewrite the sequences
    python3 tools/camerawork/generate.py --check  # only check that the files on disk are what it would write

The field names and the action names are the ones the game reads (CameraWorkReader); fields left out keep
their defaults. Standard library only; the output is byte-for-byte reproducible.
"""

import argparse
import csv
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "data", "content", "camerawork")
MASTER = os.path.join(ROOT, "data", "master", "BattleCharaMaster.csv")

# The enemy stands about five units in front of the characters; the portrait screen wants the camera
# well back to keep a whole figure in the picture.


def rgba(hex_colour, alpha):
    value = int(hex_colour, 16)
    return [round(((value >> 16) & 0xFF) / 255, 3), round(((value >> 8) & 0xFF) / 255, 3),
            round((value & 0xFF) / 255, 3), alpha]


# One staging plan per character, keyed by resource name.
#   colour     tint of the spell card's filter and of the effects
#   side       +1: the camera opens on the character's right, -1: on her left
#   clockwise  direction of the circling moves
#   effect     (shape, count, spread, rise, spin) of the signature effect
#   hits       damage numbers the spell card shows (the shot always one)
#   slow       time scale of the spell card's slow motion, or None
#   rig_turn   degrees per second the spell card's camera rig turns (sign = direction)
#   faces      the face after the shot's hit and the spell card's closing face
#   sound      prefix of the sound clips
#   fov        the closest field of view of the spell card
#   roll       largest roll of the shot, degrees
#   fade       whether the character fades to half during the spell card's big hit
#   pose       the figure's state while the spell card charges; finish: its closing state
PLANS = {
    "Hiyori": dict(pose="Cast", finish="Victory", colour="ffb347", side=1, clockwise=False, effect=("Sphere", 3, 0.35, 0.8, 0), hits=2,
                   slow=0.5, rig_turn=70, faces=("Smile", "Smile"), sound="lantern", fov=42, roll=4, fade=False),
    "Mirte": dict(pose="Charge", finish="Bow", colour="e8a0bf", side=-1, clockwise=True, effect=("Cube", 4, 0.4, 0.3, 240), hits=3,
                  slow=None, rig_turn=-110, faces=("Wink", "Smile"), sound="teacup", fov=48, roll=-6, fade=False),
    "Noctia": dict(pose="Spin", finish="Bow", colour="6a5acd", side=1, clockwise=True, effect=("Cone", 5, 0.6, 1.2, 180), hits=2, slow=0.35,
                   rig_turn=-60, faces=("Closed", "Pout"), sound="wing", fov=38, roll=8, fade=True),
    "Tsugumi": dict(pose="Cast", finish="Jump", colour="8fbc8f", side=-1, clockwise=False, effect=("Cube", 2, 0.2, 0.1, 90), hits=4,
                    slow=None, rig_turn=90, faces=("Shout", "Smile"), sound="stomp", fov=50, roll=-3, fade=False),
    "Perla": dict(pose="Charge", finish="Bow", colour="5fb4c9", side=1, clockwise=False, effect=("Sphere", 5, 0.5, 0.5, 0), hits=3, slow=0.6,
                  rig_turn=45, faces=("Closed", "Smile"), sound="wave", fov=44, roll=5, fade=True),
    "Soyori": dict(pose="Spin", finish="Victory", colour="b0e0e6", side=-1, clockwise=True, effect=("Cone", 3, 0.3, 1.5, 360), hits=5, slow=None,
                   rig_turn=-150, faces=("Smile", "Closed"), sound="bell", fov=52, roll=-7, fade=False),
    "Akane": dict(pose="Charge", finish="Victory", colour="e34234", side=1, clockwise=True, effect=("Cube", 6, 0.7, 0.2, 540), hits=4, slow=0.3,
                  rig_turn=-130, faces=("Serious", "Shout"), sound="blade", fov=36, roll=9, fade=False),
    "Elda": dict(pose="Cast", finish="Bow", colour="8b6f47", side=-1, clockwise=False, effect=("Cube", 4, 0.5, 0.9, 30), hits=2, slow=0.5,
                 rig_turn=40, faces=("Closed", "Serious"), sound="page", fov=46, roll=-2, fade=True),
    "Chitose": dict(pose="Cast", finish="Bow", colour="f5f5dc", side=1, clockwise=False, effect=("Cube", 3, 0.25, 0.6, 120), hits=3,
                    slow=None, rig_turn=80, faces=("Serious", "Smile"), sound="charm", fov=45, roll=3, fade=False),
    "Mashiro": dict(pose="Spin", finish="Jump", colour="e0f0ff", side=-1, clockwise=True, effect=("Sphere", 6, 0.8, -0.4, 0), hits=4, slow=0.45,
                    rig_turn=-75, faces=("Smile", "Pout"), sound="snow", fov=47, roll=-5, fade=False),
    "Violetta": dict(pose="Cast", finish="Bow", colour="9b1b5a", side=1, clockwise=True, effect=("Cone", 4, 0.45, 0.7, 60), hits=3, slow=0.4,
                     rig_turn=-55, faces=("Wink", "Wink"), sound="thorn", fov=40, roll=7, fade=True),
    "Kagari": dict(pose="Charge", finish="Victory", colour="ff7f27", side=-1, clockwise=False, effect=("Sphere", 4, 0.3, 1.0, 0), hits=5, slow=None,
                   rig_turn=120, faces=("Shout", "Shout"), sound="anvil", fov=43, roll=-8, fade=False),
    "Pico": dict(pose="Spin", finish="Jump", colour="ffd700", side=1, clockwise=False, effect=("Cube", 5, 0.6, 1.3, 720), hits=4, slow=0.55,
                 rig_turn=160, faces=("Wink", "Smile"), sound="spring", fov=50, roll=10, fade=False),
    "Maneki": dict(pose="Cast", finish="Victory", colour="c0c0c0", side=-1, clockwise=True, effect=("Sphere", 2, 0.5, 0.4, 0), hits=2, slow=None,
                   rig_turn=-90, faces=("Wink", "Wink"), sound="mirror", fov=46, roll=-4, fade=True),
    "Omiku": dict(pose="Spin", finish="Jump", colour="ff4f79", side=1, clockwise=True, effect=("Cube", 7, 0.9, 1.1, 300), hits=3, slow=0.5,
                  rig_turn=-100, faces=("Smile", "Smile"), sound="fortune", fov=41, roll=6, fade=False),
    "Ilse": dict(pose="Charge", finish="Bow", colour="d4a017", side=-1, clockwise=False, effect=("Sphere", 3, 0.2, 0.5, 0), hits=2, slow=0.35,
                 rig_turn=50, faces=("Serious", "Closed"), sound="amber", fov=39, roll=-3, fade=True),
    "Mira": dict(pose="Cast", finish="Victory", colour="4169e1", side=1, clockwise=False, effect=("Cone", 6, 0.7, 1.8, 90), hits=4, slow=0.4,
                 rig_turn=35, faces=("Closed", "Smile"), sound="star", fov=37, roll=5, fade=False),
    "Chiriri": dict(pose="Spin", finish="Bow", colour="f0fff0", side=-1, clockwise=True, effect=("Sphere", 5, 0.35, 0.9, 0), hits=3, slow=None,
                    rig_turn=-65, faces=("Smile", "Closed"), sound="chime", fov=49, roll=-6, fade=False),
    "Yurari": dict(pose="Charge", finish="Bow", colour="2f2f4f", side=1, clockwise=True, effect=("Cone", 3, 0.55, 0.2, 150), hits=3, slow=0.3,
                   rig_turn=-85, faces=("Wink", "Closed"), sound="shadow", fov=40, roll=8, fade=True),
    "Saezuri": dict(pose="Spin", finish="Jump", colour="87ceeb", side=-1, clockwise=False, effect=("Cone", 4, 0.5, 2.0, 45), hits=5, slow=None,
                    rig_turn=140, faces=("Shout", "Smile"), sound="lark", fov=51, roll=-9, fade=False),
}


def effect_template(name, plan, lifetime, scale=0.22):
    """The character's signature effect: a few glowing pieces around a centre, drifting up and turning."""
    shape, count, spread, rise, spin = plan["effect"]
    colour = rgba(plan["colour"], 0.9)
    children = []
    for i in range(count):
        # Pieces on a small ring, each a little higher than the last.
        angle = i / count
        x = round(spread * (1 if i % 2 == 0 else -1) * (0.5 + angle / 2), 3)
        z = round(spread * (angle - 0.5), 3)
        children.append({
            "name": f"{name}Piece{i + 1}", "shape": shape, "color": colour, "emissive": rgba(plan["colour"], 0.6),
            "unlit": True, "position": [x, round(0.1 * i, 3), z], "scale": [scale, scale, scale],
            "velocity": [0, rise, 0], "spin": [0, spin, 0], "grow": [-0.08, -0.08, -0.08],
        })
    return {"name": name, "lifetime": lifetime, "spin": [0, spin / 2, 0], "children": children}


def sound(plan, part, volume=1.0, pitch=1.0):
    return {"clip": f"{plan['sound']}_{part}", "localVolume": volume, "localPitch": pitch}


def shot(resource, plan, basic_time):
    s = plan["side"]
    # Longer cool-downs earn a slightly longer shot.
    length = round(2.6 + (basic_time - 24) * 0.05, 2)
    hit = round(1.05 + (basic_time % 4) * 0.05, 2)
    actions = [
        {"actionType": "SetCameraPosAndAim", "cameraPos": [2.6 * s, 1.8, 3.4], "cameraAimPos": [0, 1.15, 0]},
        {"actionType": "Animation", "animationName": "Shot"},
        {"actionType": "Voice", "delayBeforeStart": 0.1, "voiceType": "SkillVoice"},
        {"actionType": "SkillNameUI", "delayBeforeStart": 0.15},
        {"actionType": "CameraMove", "delayBeforeStart": 0.25, "duration": 0.7, "easeType": "EaseInOut",
         "cameraMoveType": "Circle", "isClockwise": plan["clockwise"], "isRealTime": True,
         "cameraToPos": [1.3 * s, 2.1, -3.2]},
        {"actionType": "CameraAimMove", "delayBeforeStart": 0.25, "duration": 0.7, "easeType": "EaseOut",
         "isRealTime": True, "cameraToPos": [0, 1.1, 4.0]},
        {"actionType": "Sound", "delayBeforeStart": 0.6, "soundData": sound(plan, "cast")},
        {"actionType": "Instantiate", "delayBeforeStart": 0.7, "instantiatePos": [0.3 * s, 1.1, 0.4],
         "spawnTemplate": effect_template(f"{resource}ShotSpark", plan, 1.2)},
        {"actionType": "CameraFov", "delayBeforeStart": 0.9, "duration": 0.3, "fieldOfView": 50,
         "easeType": "EaseIn", "isRealTime": True},
        {"actionType": "DamageUI", "delayBeforeStart": hit},
        {"actionType": "Sound", "delayBeforeStart": hit, "soundData": sound(plan, "hit", 0.9)},
        {"actionType": "Instantiate", "delayBeforeStart": hit, "instantiatePos": [0, 1.0, 4.6],
         "spawnTemplate": effect_template(f"{resource}ShotBurst", plan, 0.8, 0.35)},
        {"actionType": "CameraShake", "delayBeforeStart": hit, "duration": 0.25, "isRealTime": True,
         "cameraShakeStrength": 0.03, "cameraShakeCountInterval": 2},
        {"actionType": "CameraZRotate", "delayBeforeStart": hit + 0.1, "duration": 0.4, "easeType": "EaseOut",
         "isRealTime": True, "cameraZAngle": plan["roll"]},
        {"actionType": "ChangeCharaFace", "delayBeforeStart": hit + 0.5, "textureName": plan["faces"][0]},
        {"actionType": "CameraFov", "delayBeforeStart": hit + 0.6, "duration": 0.5, "fieldOfView": 60,
         "easeType": "EaseInOut", "isRealTime": True},
        {"actionType": "CameraZRotate", "delayBeforeStart": hit + 0.6, "duration": 0.5, "easeType": "EaseInOut",
         "isRealTime": True, "cameraZAngle": 0},
        {"actionType": "CameraMove", "delayBeforeStart": hit + 0.6, "duration": length - hit - 0.7,
         "easeType": "EaseInOut", "isRealTime": True, "cameraToPos": [2.8 * s, 2.6, -4.4]},
    ]
    return {"cameraWorkLength": length, "cameraWorkList": actions}


def camera_rig(resource, plan, lifetime):
    """The spell card's opening: a turning frame carrying the camera's eye round the character."""
    s = plan["side"]
    return {
        "name": f"{resource}SpellRig", "lifetime": lifetime, "realTime": True, "spin": [0, plan["rig_turn"], 0],
        "children": [
            {"name": "CamEye", "position": [1.8 * s, 1.9, 4.4], "velocity": [0, -0.25, -0.6]},
            {"name": "CamFocus", "position": [0, 1.2, 0]},
            {"name": "Hand", "position": [0.35 * s, 1.15, 0.3]},
        ],
    }


def spell_card(resource, plan, basic_time):
    s = plan["side"]
    colour = rgba(plan["colour"], 0.35)
    hits = plan["hits"]
    rig_time = 1.7
    first_hit = 2.7
    gap = round(1.6 / hits, 3)
    length = round(first_hit + gap * hits + 1.4 + (basic_time - 58) * 0.03, 2)
    actions = [
        {"actionType": "CameraFilterColor", "duration": 0.4, "filterToColor": colour, "isRealTime": True},
        {"actionType": "SetCameraPosAndAim", "cameraPos": [1.0 * s, 0.9, 4.2], "cameraAimPos": [0, 1.2, 0]},
        {"actionType": "Animation", "animationName": "SpellCard"},
        {"actionType": "SkillCutInUI", "delayBeforeStart": 0.2},
        {"actionType": "Voice", "delayBeforeStart": 0.25, "voiceType": "SpecialSkillVoice"},
        {"actionType": "Sound", "delayBeforeStart": 0.25, "soundData": sound(plan, "charge", 0.8, 0.9)},
        {"actionType": "AnimationObject", "delayBeforeStart": 0.4, "spawnTemplate": camera_rig(resource, plan, rig_time)},
        {"actionType": "SwitchAnimationCamera", "delayBeforeStart": 0.4, "cameraPosName": "CamEye",
         "cameraAimName": "CamFocus"},
        {"actionType": "Animation", "delayBeforeStart": 0.8, "animationName": plan["pose"]},
        {"actionType": "InstantiateOnAnimation", "delayBeforeStart": 0.8, "nullName": "Hand",
         "spawnTemplate": effect_template(f"{resource}SpellGlow", plan, 1.5, 0.18)},
        {"actionType": "CameraFov", "delayBeforeStart": 0.4, "duration": 1.2, "fieldOfView": plan["fov"],
         "easeType": "EaseInOut", "isRealTime": True},
    ]
    if plan["slow"] is not None:
        actions += [
            {"actionType": "TimeScale", "delayBeforeStart": 0.5, "timeScale": plan["slow"]},
            {"actionType": "AnimationSpeed", "delayBeforeStart": 0.5, "animationSpeed": plan["slow"]},
            {"actionType": "TimeScale", "delayBeforeStart": rig_time + 0.3, "timeScale": 1},
            {"actionType": "AnimationSpeed", "delayBeforeStart": rig_time + 0.3, "animationSpeed": 1},
        ]
    actions += [
        {"actionType": "SkillNameUI", "delayBeforeStart": 1.5},
        {"actionType": "CameraFilterColor", "delayBeforeStart": 1.9, "duration": 0.5, "filterToColor": [1, 1, 1, 0],
         "isRealTime": True},
        # The rig has gone: a sweep out to the wide shot over the field.
        {"actionType": "CameraMove", "delayBeforeStart": rig_time + 0.2, "duration": 0.8, "easeType": "EaseOut",
         "cameraMoveType": "Circle", "isClockwise": plan["clockwise"], "isRealTime": True,
         "cameraToPos": [-3.2 * s, 3.0, -4.6]},
        {"actionType": "CameraAimMove", "delayBeforeStart": rig_time + 0.2, "duration": 0.8, "easeType": "EaseOut",
         "isRealTime": True, "cameraToPos": [0, 1.2, 4.2]},
        {"actionType": "CameraFov", "delayBeforeStart": rig_time + 0.2, "duration": 0.8, "fieldOfView": 58,
         "easeType": "EaseOut", "isRealTime": True},
        {"actionType": "Sound", "delayBeforeStart": first_hit - 0.2, "soundData": sound(plan, "release")},
    ]
    if plan["fade"]:
        actions += [
            {"actionType": "CharaTransparent", "delayBeforeStart": first_hit - 0.2, "actionValue": 0.5,
             "duration": 0.3, "isRealTime": True},
            {"actionType": "CharaTransparent", "delayBeforeStart": first_hit + gap * hits, "actionValue": 1,
             "duration": 0.3, "isRealTime": True},
        ]
    for i in range(hits):
        at = round(first_hit + gap * i, 3)
        actions += [
            {"actionType": "DamageUI", "delayBeforeStart": at},
            {"actionType": "Sound", "delayBeforeStart": at, "soundData": sound(plan, "hit", 0.9, 1 + 0.05 * i)},
            {"actionType": "Instantiate", "delayBeforeStart": at,
             "instantiatePos": [round(0.4 * (i % 3 - 1), 3), 1.0 + 0.15 * (i % 2), 4.6],
             "spawnTemplate": effect_template(f"{resource}SpellBurst{i + 1}", plan, 0.9, 0.4)},
            {"actionType": "CameraShake", "delayBeforeStart": at, "duration": round(min(gap, 0.3), 3),
             "isRealTime": True, "cameraShakeStrength": round(0.03 + 0.01 * i, 3), "cameraShakeCountInterval": 1},
        ]
    closing = round(first_hit + gap * hits + 0.2, 3)
    actions += [
        {"actionType": "CameraZRotate", "delayBeforeStart": first_hit, "duration": gap * hits, "isRealTime": True,
         "cameraZAngle": -plan["roll"], "easeType": "EaseInOut"},
        {"actionType": "ChangeCharaFace", "delayBeforeStart": closing, "textureName": plan["faces"][1]},
        {"actionType": "Animation", "delayBeforeStart": closing, "animationName": plan["finish"],
         "animationCallType": "TriggerName"},
        # Round the character back to the front, never through her.
        {"actionType": "CameraMove", "delayBeforeStart": closing, "duration": length - closing - 0.1,
         "easeType": "EaseInOut", "cameraMoveType": "Circle", "isClockwise": not plan["clockwise"],
         "isRealTime": True, "cameraToPos": [2.4 * s, 1.9, 3.8]},
        {"actionType": "CameraAimMove", "delayBeforeStart": closing, "duration": length - closing - 0.1,
         "easeType": "EaseInOut", "isRealTime": True, "cameraToPos": [0, 1.2, 0]},
        {"actionType": "CameraZRotate", "delayBeforeStart": closing, "duration": 0.5, "isRealTime": True,
         "cameraZAngle": 0},
    ]
    return {"cameraWorkLength": length, "cameraWorkList": actions}


def rounded(value):
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def build():
    with open(MASTER, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    files = {}
    for row in rows:
        resource = row["resourceName"]
        if resource not in PLANS:
            sys.exit(f"no staging plan for {resource}")
        plan = PLANS[resource]
        files[f"{resource}Skill.json"] = rounded(shot(resource, plan, int(row["attack2BasicTime"])))
        files[f"{resource}SpecialSkill.json"] = rounded(spell_card(resource, plan, int(row["attack3BasicTime"])))
    return {name: encode(content) for name, content in files.items()}


def encode(sequence):
    """One action per line, so that a change to a sequence reads as a change to its actions."""
    one_line = lambda value: json.dumps(value, ensure_ascii=False)  # noqa: E731
    actions = ",\n".join("  " + one_line(action) for action in sequence["cameraWorkList"])
    return (f'{{"cameraWorkLength": {one_line(sequence["cameraWorkLength"])},\n'
            f' "cameraWorkList": [\n{actions}\n ]}}\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    files = build()
    if args.check:
        stale = []
        for name, text in files.items():
            path = os.path.join(OUT_DIR, name)
            if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
                stale.append(name)
        extra = sorted(set(os.listdir(OUT_DIR)) - set(files)) if os.path.isdir(OUT_DIR) else []
        if stale or extra:
            print("camera work differs from the generator:", ", ".join(stale + extra))
            return 1
        print(f"camera work matches the generator: {len(files)} sequences")
        return 0
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"wrote {len(files)} sequences to {os.path.relpath(OUT_DIR, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
