#pragma once
// Binds scheduled work (frame callbacks, watches, delays) to the lifetime of whatever registered it:
// a screen, a pop-up, a node. When the owner goes away, or calls CancelAll, its work stops.
#include <memory>

namespace Velmora {

class Owner {
public:
    Owner() : token_(std::make_shared<char>(0)) {}
    ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    void CancelAll() { token_ = std::make_shared<char>(0); }
    std::weak_ptr<const void> Token() const { return token_; }

private:
    std::shared_ptr<const void> token_;
};

}  // namespace Velmora
