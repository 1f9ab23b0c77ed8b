#pragma once
// Binds scheduled work (frame callbacks, watches, delays) to the lifetime of whatever registered it:
// a screen, a pop-up, a node. When the owner goes away, or calls CancelAll, its work stops.
#include <atomic>
#include <cstdint>
#include <memory>

namespace Velmora {

class Owner {
public:
    Owner() : token_(std::make_shared<char>(0)) {}
    ~Owner() { released_.fetch_add(1, std::memory_order_relaxed); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    void CancelAll() {
        token_ = std::make_shared<char>(0);
        released_.fetch_add(1, std::memory_order_relaxed);
    }
    std::weak_ptr<const void> Token() const { return token_; }

    // How many owners have gone or cancelled their work so far: the frame runtime clears the timers
    // left without an owner only when this has moved.
    static uint64_t ReleasedCount() { return released_.load(std::memory_order_relaxed); }

private:
    std::shared_ptr<const void> token_;
    inline static std::atomic<uint64_t> released_{0};
};

}  // namespace Velmora
