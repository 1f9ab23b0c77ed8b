#pragma once
// The ripple where a finger or the mouse goes down: a ring of small sparks that spreads and fades, over
// everything else. Five ripples are made at start and reused; a burst of taps makes more, which stay.
#include <memory>

#include "content/PreloadPool.h"
#include "platform/Owner.h"
#include "platform/ui/Node.h"

namespace Velmora {

class TapEffect final : public UI::Node {
public:
    static constexpr float kLifetime = 0.45f;
    static constexpr int kSparks = 8;

    explicit TapEffect(std::string name);
    // Plays from the start; the effect returns itself to its pool on the first frame after it stops.
    void Play();
    bool IsPlaying() const { return playing_; }

    PreloadPool<TapEffect>* origin = nullptr;
    void Release() {
        if (origin != nullptr) origin->Release(*this);
    }

private:
    void Pose(float t);
    bool playing_ = false;
    double startedAt_ = 0;
};

class TapEffectManager {
public:
    static constexpr int kPreloaded = 5;
    static TapEffectManager& Instance();
    TapEffectManager();
    ~TapEffectManager();

    // Starts watching the pointer (the game calls it once at start).
    void Start();
    const PreloadPool<TapEffect>& Pool() const { return *pool_; }

private:
    Owner owner_;
    std::unique_ptr<UI::Node> root_;
    std::unique_ptr<PreloadPool<TapEffect>> pool_;  // after root_: its ripples go before the tree does
    bool started_ = false;
};

}  // namespace Velmora
