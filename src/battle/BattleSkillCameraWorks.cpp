/*
 * Builds the shot and spell-card camera sequences as lists of timed actions. What differs between
 * characters sits in one Style row, looked up by StyleOf; Shot and SpellCard pour that row into a
 * fixed pattern. A change to the pattern therefore reaches every character, a change to a row
 * above 0 just one. Start times count from the beginning of the sequence, so actions may overlap,
 * and those meant to move together share a start and a duration. Nothing is kept between calls:
 * each returns a new object.
 */
#include "battle/BattleSkillCameraWorks.h"

#include <array>

namespace Velmora {

using CameraWork::CameraMoveType;
using CameraWork::CameraWorkActionType;
using CameraWork::CameraWorkObject;
using CameraWork::Color;
using CameraWork::Vec3;
using CameraWork::VoiceType;
using Tweening::EaseType;
using A = CameraWork::CameraWork;

namespace {

// One character's camera style.
struct Style {
    float side;        // +1: the camera opens on the character's right, −1 on its left
    bool clockwise;    // direction of the spell card's arc
    float roll;        // degrees of roll at the climax
    float shake;       // shake strength on the hits
    Color filter;      // the spell card's screen tint
    float fov;         // field of view of the close-up
    int spellHits;     // damage cues of the spell card
    float rhythm;      // seconds between the spell card's hits
    float shotLength;  // length of the shot sequence
};

// Index = battle character id (0 stands for any id past the table).
constexpr std::array<Style, 19> kStyles = {{
    {1, false, 6, 0.04f, {1.0f, 0.85f, 0.6f, 0.35f}, 42, 3, 0.45f, 2.6f},
    {1, false, 8, 0.05f, {1.0f, 0.55f, 0.45f, 0.35f}, 40, 3, 0.40f, 2.5f},   // 1
    {-1, true, -7, 0.03f, {0.55f, 0.7f, 1.0f, 0.35f}, 44, 4, 0.35f, 2.7f},   // 2
    {1, true, 10, 0.06f, {0.6f, 1.0f, 0.65f, 0.30f}, 38, 2, 0.60f, 2.4f},    // 3
    {-1, false, -5, 0.04f, {0.85f, 0.6f, 1.0f, 0.40f}, 46, 5, 0.30f, 2.8f},  // 4
    {1, false, 4, 0.08f, {1.0f, 0.7f, 0.3f, 0.35f}, 36, 3, 0.50f, 2.5f},     // 5
    {-1, true, -12, 0.03f, {0.3f, 0.3f, 0.45f, 0.45f}, 48, 4, 0.40f, 2.9f},  // 6
    {1, true, 7, 0.05f, {1.0f, 1.0f, 0.7f, 0.30f}, 40, 6, 0.25f, 2.6f},      // 7
    {-1, false, -9, 0.07f, {0.6f, 0.95f, 1.0f, 0.35f}, 42, 2, 0.70f, 2.3f},  // 8
    {1, false, 5, 0.04f, {1.0f, 0.6f, 0.8f, 0.35f}, 44, 3, 0.45f, 2.7f},     // 9
    {-1, true, -6, 0.05f, {0.75f, 1.0f, 0.55f, 0.30f}, 38, 4, 0.35f, 2.5f},  // 10
    {1, true, 11, 0.06f, {1.0f, 0.45f, 0.3f, 0.40f}, 36, 3, 0.50f, 2.4f},    // 11
    {-1, false, -4, 0.03f, {0.5f, 0.6f, 0.9f, 0.40f}, 50, 5, 0.30f, 3.0f},   // 12
    {1, false, 8, 0.05f, {0.95f, 0.9f, 1.0f, 0.30f}, 40, 3, 0.40f, 2.6f},    // 13
    {-1, true, -8, 0.04f, {0.8f, 0.8f, 0.8f, 0.35f}, 42, 4, 0.40f, 2.6f},    // 14
    {1, true, 9, 0.09f, {1.0f, 0.8f, 0.2f, 0.40f}, 38, 2, 0.55f, 2.5f},      // 15
    {-1, false, -6, 0.04f, {0.6f, 0.4f, 0.9f, 0.40f}, 44, 4, 0.35f, 2.7f},   // 16
    {1, false, 6, 0.05f, {0.4f, 0.9f, 0.8f, 0.35f}, 42, 3, 0.45f, 2.6f},     // 17
    {-1, true, -10, 0.06f, {1.0f, 0.5f, 0.6f, 0.40f}, 40, 5, 0.30f, 2.8f},   // 18
}};

// Negative ids, 0 and ids from 19 up all get row 0, so a character without a row of its own still
// has a sequence: 18 reads the last row, 19 the first.
const Style& StyleOf(int id) { return kStyles[id > 0 && id < static_cast<int>(kStyles.size()) ? id : 0]; }

// Every action of both sequences is made here and marked real-time. SpellCard depends on it: its
// slow motion at 0.4 would otherwise stretch the delays after it, including that of the action
// that restores normal speed.
A Action(CameraWorkActionType type, float at) {
    A a;
    a.actionType = type;
    a.delayBeforeStart = at;
    a.isRealTime = true;
    return a;
}

A Face(float at, const char* face) {
    A a = Action(CameraWorkActionType::ChangeCharaFace, at);
    a.textureName = face;
    return a;
}

}  // namespace

CameraWorkObject BattleSkillCameraWorks::Shot(int battleCharaId) {
    const Style& s = StyleOf(battleCharaId);
    CameraWorkObject o;
    o.cameraWorkLength = s.shotLength;
    auto& list = o.cameraWorkList;
    // A quick close-up from the side, then a pull back over the shoulder as the shot flies.
    A open = Action(CameraWorkActionType::SetCameraPosAndAim, 0);
    // Multiplying x by side mirrors the framing: the camera opens at x 3 for +1 and at −3 for −1.
    // The pull back uses the opposite sign, so the camera crosses to the other side of the
    // character.
    open.cameraPos = {3.0f * s.side, 1.9f, 3.4f};
    open.cameraAimPos = {0, 1.2f, 0};
    list.push_back(open);
    A fov = Action(CameraWorkActionType::CameraFov, 0);
    fov.fieldOfView = s.fov;
    list.push_back(fov);
    list.push_back(Face(0, "Skill"));
    A anim = Action(CameraWorkActionType::Animation, 0);
    anim.animationName = "Shot";
    list.push_back(anim);
    list.push_back(Action(CameraWorkActionType::SkillNameUI, 0.2f));
    A voice = Action(CameraWorkActionType::Voice, 0.3f);
    voice.voiceType = VoiceType::SkillVoice;
    list.push_back(voice);
    // Position, aim and field of view all change from 0.8 to 1.4, so they read as one movement;
    // retiming one means retiming the three.
    A back = Action(CameraWorkActionType::CameraMove, 0.8f);
    back.cameraToPos = {-1.2f * s.side, 2.2f, -3.2f};
    back.duration = 0.6f;
    back.easeType = EaseType::EaseInOut;
    list.push_back(back);
    A aim = Action(CameraWorkActionType::CameraAimMove, 0.8f);
    aim.cameraToPos = {0, 1.0f, 5.0f};
    aim.duration = 0.6f;
    aim.easeType = EaseType::EaseInOut;
    list.push_back(aim);
    A fovOut = Action(CameraWorkActionType::CameraFov, 0.8f);
    fovOut.fieldOfView = 55;
    fovOut.duration = 0.6f;
    list.push_back(fovOut);
    // Damage and shake are timed back from the end. A length of 2.6 puts them at 1.4, just as the
    // pull back finishes; the shortest row, 2.3, puts them at 1.1, while the camera is still
    // moving.
    list.push_back(Action(CameraWorkActionType::DamageUI, s.shotLength - 1.2f));
    A shake = Action(CameraWorkActionType::CameraShake, s.shotLength - 1.2f);
    shake.cameraShakeStrength = s.shake;
    shake.cameraShakeCountInterval = 2;
    shake.duration = 0.3f;
    list.push_back(shake);
    // Replaces the "Skill" face set at 0, 0.4 s before the end, so that the character does not
    // leave the sequence still wearing it.
    list.push_back(Face(s.shotLength - 0.4f, "Normal"));
    return o;
}

CameraWorkObject BattleSkillCameraWorks::SpellCard(int battleCharaId) {
    const Style& s = StyleOf(battleCharaId);
    CameraWorkObject o;
    auto& list = o.cameraWorkList;
    // Tint and slow the world, circle the character while the cut-in and the name show, then the hits.
    A open = Action(CameraWorkActionType::SetCameraPosAndAim, 0);
    open.cameraPos = {4.2f * s.side, 1.9f, 1.8f};
    open.cameraAimPos = {0, 1.1f, 0};
    list.push_back(open);
    list.push_back(Face(0, "SpellCard"));
    A anim = Action(CameraWorkActionType::Animation, 0);
    anim.animationName = "SpellCard";
    list.push_back(anim);
    A tint = Action(CameraWorkActionType::CameraFilterColor, 0);
    tint.filterToColor = s.filter;
    tint.duration = 0.4f;
    list.push_back(tint);
    // Slow motion holds from 0.1 until the second TimeScale action at 1.9 sets the scale back to
    // 1. The two belong together: moving or dropping the second changes how long the world stays
    // slow.
    A slow = Action(CameraWorkActionType::TimeScale, 0.1f);
    slow.timeScale = 0.4f;
    list.push_back(slow);
    // Sweeps from one side of the character to the other, x 4.2 to −4.0 for side +1, with z
    // positive at both ends. It finishes at 1.8, just before normal speed returns.
    A circle = Action(CameraWorkActionType::CameraMove, 0.2f);
    circle.cameraMoveType = CameraMoveType::Circle;
    circle.isClockwise = s.clockwise;
    circle.cameraToPos = {-4.0f * s.side, 2.5f, 2.4f};
    circle.duration = 1.6f;
    circle.easeType = EaseType::EaseInOut;
    list.push_back(circle);
    // Shares start and duration with the circle, so the tilt is greatest when the arc ends. The
    // unroll below levels the picture again between 2.0 and 2.5.
    A roll = Action(CameraWorkActionType::CameraZRotate, 0.2f);
    roll.cameraZAngle = s.roll;
    roll.duration = 1.6f;
    list.push_back(roll);
    list.push_back(Action(CameraWorkActionType::SkillCutInUI, 0.3f));
    list.push_back(Action(CameraWorkActionType::SkillNameUI, 1.5f));
    A voice = Action(CameraWorkActionType::Voice, 1.6f);
    voice.voiceType = VoiceType::SpecialSkillVoice;
    list.push_back(voice);
    A normal = Action(CameraWorkActionType::TimeScale, 1.9f);
    normal.timeScale = 1.0f;
    list.push_back(normal);
    // Over the shoulder towards the enemy for the hits.
    A toEnemy = Action(CameraWorkActionType::CameraMove, 2.0f);
    toEnemy.cameraToPos = {0.8f * s.side, 2.6f, -3.6f};
    toEnemy.duration = 0.5f;
    toEnemy.easeType = EaseType::EaseOut;
    list.push_back(toEnemy);
    A aim = Action(CameraWorkActionType::CameraAimMove, 2.0f);
    aim.cameraToPos = {0, 1.2f, 5.0f};
    aim.duration = 0.5f;
    list.push_back(aim);
    A unroll = Action(CameraWorkActionType::CameraZRotate, 2.0f);
    unroll.cameraZAngle = 0;
    unroll.duration = 0.5f;
    list.push_back(unroll);
    // After the loop t stands one rhythm past the last hit. Row 1, with 3 hits 0.40 apart, strikes
    // at 2.6, 3.0 and 3.4 and leaves t at 3.8, where the closing actions begin.
    float t = 2.6f;
    for (int hit = 0; hit < s.spellHits; ++hit, t += s.rhythm) {
        list.push_back(Action(CameraWorkActionType::DamageUI, t));
        A shake = Action(CameraWorkActionType::CameraShake, t);
        // The last hit shakes twice as hard as the others: in row 1, 0.05 twice and then 0.10.
        shake.cameraShakeStrength = s.shake * (hit + 1 == s.spellHits ? 2.0f : 1.0f);
        shake.duration = 0.2f;
        list.push_back(shake);
    }
    // A transparent target takes the character's tint off the screen again; it needs the 0.4 s
    // that the total length below leaves it.
    A clear = Action(CameraWorkActionType::CameraFilterColor, t);
    clear.filterToColor = {0, 0, 0, 0};
    clear.duration = 0.4f;
    list.push_back(clear);
    A fade = Action(CameraWorkActionType::CharaTransparent, t);
    fade.actionValue = 1;
    fade.duration = 0.2f;
    list.push_back(fade);
    list.push_back(Face(t + 0.2f, "Normal"));
    // Worked out last because it depends on the number of hits and their rhythm. The tint is gone
    // at t + 0.4, so 0.2 s of clear picture remain; row 1 comes to 4.4.
    o.cameraWorkLength = t + 0.6f;
    return o;
}

}  // namespace Velmora
