/*
 * Shows a ring of sparks wherever a touch begins. The manager owns a full-screen canvas and a pool
 * of effects, and its frame callback takes one effect from the pool for each new touch and plays
 * it there. A playing effect has a frame callback of its own, which poses the sparks from the real
 * time elapsed and afterwards gives the effect back to the pool.
 */
#include "presentation/TapEffectManager.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"

namespace Velmora {

namespace {
constexpr float kSparkSize = 10;
constexpr float kReach = 46;  // how far the sparks travel, design units
const Color kSparkColor{1.0f, 0.95f, 0.75f, 1.0f};
}  // namespace

TapEffect::TapEffect(std::string name) : Node(std::move(name)) {
    SetAnchor({0, 0});
    SetPivot({0.5f, 0.5f});
    SetSize({0, 0});
    for (int i = 0; i < kSparks; ++i) {
        auto& spark = Add<UI::Image>("Spark" + std::to_string(i), kSparkColor);
        spark.SetAnchor({0.5f, 0.5f});
        spark.SetPivot({0.5f, 0.5f});
        spark.SetSize({kSparkSize, kSparkSize});
        spark.SetCornerRadius(kSparkSize / 2);
    }
    // The end pose has alpha 0, so an effect waiting in the pool draws nothing.
    Pose(1);
}

void TapEffect::Play() {
    auto& frames = Runtime::Current().Frames();
    // Drops the callback of an earlier run, so a replay does not leave two loops posing the same
    // sparks.
    CancelAll();
    startedAt_ = frames.RealTime();
    playing_ = true;
    Pose(0);
    frames.EveryFrameWhile(*this, [this] {
        if (!playing_) {
            Release();  // the first frame after it stopped
            return false;
        }
        const float t = static_cast<float>((Runtime::Current().Frames().RealTime() - startedAt_) / kLifetime);
        Pose(std::min(t, 1.0f));
        if (t >= 1) playing_ = false;
        return true;
    });
}

// Goes from t = 0 (centre, full size, opaque) to t = 1 (kReach away, 0.4 scale, invisible). At t =
// 0.5 the spread is 1 - 0.5 * 0.5 = 0.75, which puts the sparks 34.5 units out.
void TapEffect::Pose(float t) {
    // Fast out, easing to rest, fading as it goes.
    const float spread = 1 - (1 - t) * (1 - t);
    for (int i = 0; i < kSparks; ++i) {
        auto& spark = *Children()[static_cast<size_t>(i)];
        const float angle = 6.2831853f * static_cast<float>(i) / kSparks;
        spark.SetPosition({std::cos(angle) * kReach * spread, std::sin(angle) * kReach * spread});
        spark.SetScale(1 - 0.6f * t);
        spark.SetAlpha(1 - t);
    }
}

TapEffectManager& TapEffectManager::Instance() { return Runtime::Current().Singleton<TapEffectManager>(); }

TapEffectManager::TapEffectManager() : root_(std::make_unique<UI::Node>("TapEffectManager")) {
    root_->Stretch();
    pool_ = std::make_unique<PreloadPool<TapEffect>>([] { return std::make_unique<TapEffect>("TapEffect"); });
}

// The canvas is only there to remove after Start, and the stage may already be gone at shutdown.
TapEffectManager::~TapEffectManager() {
    pool_.reset();
    if (started_ && Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

void TapEffectManager::Start() {
    if (started_) return;
    started_ = true;
    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kTapEffect);
    pool_->Load(root_.get(), kPreloaded, false);
    Runtime::Current().Frames().EveryFrame(owner_, [this] {
        for (const UI::Touch& touch : UI::PointerInput::Instance().Touches()) {
            if (touch.phase != UI::TouchPhase::Began) continue;
            TapEffect& effect = pool_->GetInstance(touch.position, 0);
            effect.MoveToFront();
            effect.Play();
        }
    });
}

}  // namespace Velmora
