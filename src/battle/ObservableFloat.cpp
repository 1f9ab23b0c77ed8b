/*
 * Stores the value and tells the observers in order of subscription; setting an equal value tells
 * nobody.
 */
#include "battle/ObservableFloat.h"

#include <algorithm>

namespace Velmora {

void ObservableFloat::SetValue(float value) {
    if (value == value_) return;
    value_ = value;
    bool anyGone = false;
    // Fixed before the loop, so an observer added by a callback first hears the next change.
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].owner.expired()) {
            anyGone = true;
            continue;
        }
        observers_[i].onChange(value_);
    }
    if (anyGone) {
        std::erase_if(observers_, [](const Observer& o) { return o.owner.expired(); });
    }
}

void ObservableFloat::Subscribe(const Owner& owner, std::function<void(float)> onChange) {
    observers_.push_back({owner.Token(), std::move(onChange)});
}

}  // namespace Velmora
