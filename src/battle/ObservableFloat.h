#pragma once
// A float whose observers are told of every change, each bound to an owner's lifetime.
#include <deque>
#include <functional>
#include <memory>

#include "platform/Owner.h"

namespace Velmora {

class ObservableFloat {
public:
    explicit ObservableFloat(float value = 0) : value_(value) {}

    float Value() const { return value_; }
    void SetValue(float value);
    // Observers run at every change, not at subscription.
    void Subscribe(const Owner& owner, std::function<void(float)> onChange);

private:
    struct Observer {
        std::weak_ptr<const void> owner;
        std::function<void(float)> onChange;
    };
    float value_;
    // A deque: subscribing from inside a callback leaves the running one in place.
    std::deque<Observer> observers_;
};

}  // namespace Velmora
