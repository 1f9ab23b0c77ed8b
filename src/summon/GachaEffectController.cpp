/*
 * Plays the timed summon show as a hidden overlay node. Play stores the rank and the callback,
 * tints the images and starts a per-frame loop that adds unscaled time to elapsed_ and hands it to
 * Pose, which works out the whole picture from that time and rank_. The show ends in Finish,
 * reached either when kDuration has passed or through Skip, and Finish hides the node before it
 * runs the callback. The circle texture is painted through a cache, so other screens can use the
 * same one.
 */
#include "summon/GachaEffectController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "presentation/ContentPictures.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/MeshCache.h"
#include "presentation/art/TextureCanvas.h"
#include "presentation/sound/SoundEffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Velmora {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The summoning circle: two rings, a six-pointed star and runes as dots, white so it can be tinted.
// A pixel for each of the 500 units it fills on the waiting altar (1 MiB as a texture).
Render::TextureData PaintCircle() {
    // The clear background is white with zero alpha, so blending at the edges of the lines brings
    // in no dark fringe when the texture is tinted.
    Art::TextureCanvas c(512, 512, Color{1, 1, 1, 0});
    const Color white{1, 1, 1, 1};
    const Vec2 mid{0.5f, 0.5f};
    c.Arc(mid, {0.47f, 0.47f}, 0, 2 * kPi, 0.012f, white, 64);
    c.Arc(mid, {0.42f, 0.42f}, 0, 2 * kPi, 0.008f, white, 64);
    c.Arc(mid, {0.2f, 0.2f}, 0, 2 * kPi, 0.008f, white, 40);
    for (int tri = 0; tri < 2; ++tri) {
        for (int i = 0; i < 3; ++i) {
            // Corners lie 120 degrees apart. The first triangle starts at -90 degrees (-90, 30,
            // 150) and the second is turned by 60 (-30, 90, 210), which makes the star. Radius
            // 0.42 puts the points on the second ring.
            const float a = -kPi / 2 + static_cast<float>(tri) * kPi / 3 + static_cast<float>(i) * 2 * kPi / 3;
            const float b = a + 2 * kPi / 3;
            c.Line({0.5f + 0.42f * std::cos(a), 0.5f + 0.42f * std::sin(a)},
                   {0.5f + 0.42f * std::cos(b), 0.5f + 0.42f * std::sin(b)}, 0.008f, white);
        }
    }
    // One dot every 15 degrees at radius 0.445, midway between the rings at 0.42 and 0.47.
    for (int i = 0; i < 24; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / 24;
        c.FillEllipse({0.5f + 0.445f * std::cos(a), 0.5f + 0.445f * std::sin(a)}, {0.008f, 0.008f}, white);
    }
    return c.ToTexture();
}

void PlaySound(const char* name) {
    SoundManager::Instance().PlaySe(SoundEffectManager::Instance().SkillSound(name, false, 1.0f, 1.0f));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// 0 before `from`, 1 after `to`, eased in between.
float Phase(float t, float from, float to) {
    // Needs `from` and `to` to differ, as their distance is the divisor. With 0 to 0.8, t = 0.2
    // gives x = 0.25 and a result of about 0.16; t = 0.4 gives 0.5.
    const float x = Clamp01((t - from) / (to - from));
    return x * x * (3 - 2 * x);
}

Color RankColor(GachaEffectController::Rank rank) {
    switch (rank) {
        case GachaEffectController::Rank::Rare:
            return Color::Rgb(0xffc94a);
        case GachaEffectController::Rank::Fine:
            return Color::Rgb(0xb890ff);
        case GachaEffectController::Rank::Common:
            break;
    }
    return Color::Rgb(0x8fd6ff);
}

}  // namespace

// Children are added from back to front: the flash comes after the portrait so that it covers it,
// and the skip button comes last.
GachaEffectController::GachaEffectController(std::string name) : UI::Node(std::move(name)) {
    Stretch(-40, -200, -40, -200);
    backdrop_ = &Add<UI::Image>("EffectBackdrop");
    backdrop_->Stretch();
    backdrop_->SetGradient(Color::Rgb(0x05060f), Color::Rgb(0x1a1540));
    const Render::TextureId circle = CircleTexture();
    outerCircle_ = &Add<UI::Image>("OuterCircle");
    outerCircle_->Place({0.5f, 0.5f}, {0, 140}, {720, 720});
    outerCircle_->SetTexture(circle);
    circle_ = &Add<UI::Image>("Circle");
    circle_->Place({0.5f, 0.5f}, {0, 140}, {520, 520});
    circle_->SetTexture(circle);
    pillar_ = &Add<UI::Image>("Pillar");
    pillar_->Place({0.5f, 0.5f}, {0, -120}, {220, 1100});
    pillar_->SetCornerRadius(110);
    for (size_t i = 0; i < sparks_.size(); ++i) {
        sparks_[i] = &Add<UI::Image>("Spark" + std::to_string(i + 1));
        sparks_[i]->Place({0.5f, 0.5f}, {0, 0}, {18, 18});
        sparks_[i]->SetCornerRadius(9);
    }
    portrait_ = &Add<UI::Image>("EffectPortrait");
    portrait_->Place({0.5f, 0.5f}, {0, -40}, {400, 400});
    flash_ = &Add<UI::Image>("Flash", Color{1, 1, 1, 1});
    flash_->Stretch();
    // Over everything: a tap anywhere ends the show.
    skipArea_ = &Add<UI::Button>("GachaEffectSkipButton", Color{0, 0, 0, 0});
    skipArea_->Stretch();
    skipArea_->SetClickGate(0.2);
    skipArea_->SetOnClick([this] { Skip(); });
    SetVisible(false);
}

Render::TextureId GachaEffectController::CircleTexture() {
    return Art::MeshCache::Instance().Texture("summon/circle", PaintCircle);
}

void GachaEffectController::Play(CommonLibrary::CharaType charaType, int charaId, Rank rank,
                                 std::function<void()> onShown) {
    rank_ = rank;
    onShown_ = std::move(onShown);
    ContentPictures::CharaIcon(*portrait_, charaType, charaId);
    const Color tint = RankColor(rank);
    circle_->SetColor(tint);
    outerCircle_->SetColor(Art::Shade(tint, 1.2f));
    pillar_->SetGradient(Art::WithAlpha(Art::Shade(tint, 1.4f), 0.0f), Art::WithAlpha(tint, 0.9f));
    for (size_t i = 0; i < sparks_.size(); ++i) {
        // Sparks 0, 3, 6 and so on stay white; the others take the rank's colour.
        sparks_[i]->SetColor(i % 3 == 0 ? Color{1, 1, 1, 1} : Art::Shade(tint, 1.3f));
    }
    elapsed_ = 0;
    playing_ = true;
    flashSounded_ = false;
    PlaySound("summon_charge");
    MoveToFront();
    SetVisible(true);
    // Sets the opening pose at once, so the last picture of an earlier show is not seen before the
    // first frame callback.
    Pose(0);
    Runtime::Current().Frames().EveryFrameWhile(*this, [this] {
        // Skip clears playing_ outside this loop; returning false here then ends the loop without
        // a second Finish.
        if (!playing_) return false;
        elapsed_ += Runtime::Current().Frames().UnscaledDeltaTime();
        if (elapsed_ >= kDuration) {
            Finish();
            return false;
        }
        Pose(static_cast<float>(elapsed_));
        // The light bursts: a bright release, and a bell on top for a rare find.
        if (!flashSounded_ && elapsed_ >= kFlashSeconds) {
            // The time condition stays true on later frames, so this flag keeps the sounds to one
            // playing per show. A show skipped before kFlashSeconds ends without them.
            flashSounded_ = true;
            PlaySound("summon_release");
            if (rank_ == Rank::Rare) PlaySound("bell_hit");
        }
        return true;
    });
}

void GachaEffectController::Skip() {
    if (playing_) Finish();
}

void GachaEffectController::Finish() {
    playing_ = false;
    SetVisible(false);
    // The callback is moved to a local first, so it may start another show, which assigns
    // onShown_, without replacing the function that is running.
    if (auto done = std::move(onShown_)) done();
}

// Adds nothing up from frame to frame, so a slow frame jumps ahead but leaves no drift. The phase
// times are literals here: changing kFlashSeconds moves the sound, not the light.
void GachaEffectController::Pose(float t) {
    const float rare = rank_ == Rank::Rare ? 1.0f : 0.0f;
    // The circle: fades in, spins faster and faster, then fades as the light takes over.
    const float circleIn = Phase(t, 0, 0.8f);
    const float circleOut = 1 - Phase(t, 2.2f, 2.8f);
    circle_->SetAlpha(circleIn * circleOut);
    // The angle grows with the square of time: 70 degrees after one second, 280 after two. The
    // outer ring turns the other way at a steady 40 degrees per second.
    circle_->SetRotation(t * t * 70);
    circle_->SetScale(0.7f + 0.3f * circleIn);
    outerCircle_->SetVisible(rank_ != Rank::Common);
    outerCircle_->SetAlpha(0.6f * Phase(t, 0.4f, 1.2f) * circleOut);
    outerCircle_->SetRotation(-t * 40);
    // The pillar rises from the circle, then narrows into the flash.
    const float rise = Phase(t, 1.0f, 1.7f);
    pillar_->SetAlpha(rise * (1 - Phase(t, 2.1f, 2.6f)));
    // Grows from 0.4 to full size; for a rare result a sine adds a throb of up to 0.15 either way.
    pillar_->SetScale(0.4f + 0.6f * rise + 0.15f * rare * std::sin(t * 12));
    // Brightest at 1.95 s, the moment the portrait begins to appear, so the white hides its
    // entrance.
    flash_->SetAlpha(Phase(t, 1.7f, 1.95f) * (1 - Phase(t, 1.95f, 2.4f)));
    // The portrait comes out of the light.
    const float appear = Phase(t, 1.95f, 2.6f);
    portrait_->SetAlpha(appear);
    portrait_->SetScale(0.55f + 0.45f * appear);
    // Sparks burst outwards once the flash has gone; rare results throw all of them.
    const size_t count = rank_ == Rank::Common ? 6 : rank_ == Rank::Fine ? 10 : sparks_.size();
    // Runs from 1.95 s to 3.15 s, just inside kDuration. At 2.55 s burst is 0.5: sparks are 220
    // units out, at half alpha and scale 0.9.
    const float burst = Clamp01((t - 1.95f) / 1.2f);
    for (size_t i = 0; i < sparks_.size(); ++i) {
        const bool shown = i < count && burst > 0 && burst < 1;
        sparks_[i]->SetVisible(shown);
        if (!shown) continue;
        // Dividing by count rather than by the array size keeps the ring even: 60 degrees apart
        // for 6 sparks, 36 for 10, 22.5 for 16.
        const float angle = static_cast<float>(i) * 2 * kPi / static_cast<float>(count) + 0.3f;
        const float reach = 60 + 320 * burst;
        sparks_[i]->SetPosition({reach * std::cos(angle), -40 + reach * std::sin(angle)});
        sparks_[i]->SetAlpha(1 - burst);
        sparks_[i]->SetScale(1.4f - burst);
    }
    backdrop_->SetAlpha(0.92f);
}

}  // namespace Velmora
