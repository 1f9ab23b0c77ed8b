/*
 * Throws twelve stars outward from the centre of a node while a ring opens behind them. All of
 * them hang under one burst node, and the end of the ring's animation destroys that node, so the
 * ring must last at least as long as any star.
 */
#include "meta/RewardSparkle.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "presentation/UiTheme.h"

namespace Velmora::RewardSparkle {

void Play(UI::Node& parent) {
    using P = UI::AnimationTrack::Property;
    using Tweening::EaseType;
    constexpr int kCount = 12;
    auto& burst = parent.Add<UI::Node>("Sparkle");
    burst.Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < kCount; ++i) {
        // Stars stand 30° apart, turned by 0.2 radians so none flies straight along an axis. Star
        // 0 ends at about (147, 30) with its reach of 150; odd stars stop at 105.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCount + 0.2f;
        const float reach = (i % 2 == 0 ? 150.0f : 105.0f);
        const float size = (i % 3 == 0 ? 22.0f : 14.0f);
        auto& star = burst.Add<UI::Image>("Star" + std::to_string(i), i % 4 == 1 ? UiTheme::kPaper : UiTheme::kGold);
        star.Place({0.5f, 0.5f}, {0, 0}, {size, size});
        star.SetCornerRadius(size * 0.2f);
        star.SetRotation(45);
        // The delay shortens the animation rather than starting it later: stars run 0.9, 0.86 or
        // 0.82 s, so none outlasts the ring.
        const double delay = 0.04 * (i % 3);
        star.Animations().AddState(
            "Show", {kDuration - delay,
                     {{P::OffsetX, 0, std::cos(angle) * reach, EaseType::EaseOut},
                      {P::OffsetY, 0, std::sin(angle) * reach, EaseType::EaseOut},
                      {P::Scale, 0.4f, 1.2f, EaseType::EaseOut},
                      {P::Alpha, 1, 0, EaseType::EaseIn}},
                     true});
        star.Animations().Play("Show");
    }
    // A soft ring that opens behind the stars.
    auto& ring = burst.Add<UI::Image>("Glow", Color{1.0f, 0.9f, 0.55f, 0.5f});
    ring.Place({0.5f, 0.5f}, {0, 0}, {180, 180});
    ring.SetCornerRadius(90);
    ring.MoveToBack();
    ring.Animations().AddState("Show", {kDuration,
                                        {{P::Scale, 0.3f, 1.4f, EaseType::EaseOut}, {P::Alpha, 0.8f, 0, EaseType::Linear}},
                                        true});
    UI::Node* self = &burst;
    // Destroying the burst takes the ring and all the stars with it, so repeated plays leave
    // nothing behind on the parent.
    ring.Animations().Play("Show", [self] { self->Destroy(); });
}

}  // namespace Velmora::RewardSparkle
