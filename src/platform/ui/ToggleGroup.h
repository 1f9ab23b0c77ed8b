#pragma once
// Makes toggles mutually exclusive: switching one on switches the others off, and the one that is on
// cannot be switched off by a tap.
#include <vector>

namespace Velmora::UI {

class Toggle;

class ToggleGroup {
public:
    void Register(Toggle& toggle) { members_.push_back(&toggle); }
    void Unregister(Toggle& toggle);
    void NotifyOn(Toggle& toggle);
    const std::vector<Toggle*>& Members() const { return members_; }

private:
    std::vector<Toggle*> members_;
};

}  // namespace Velmora::UI
