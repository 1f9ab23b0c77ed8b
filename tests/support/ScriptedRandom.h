#pragma once
// A random source that hands out the draws a test lists, in order; once they run out it answers the
// lowest value of each range and counts the extra draws.
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace Velmora::Testing {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
    int Range(int minInclusive, int maxExclusive) override {
        ranges_.emplace_back(minInclusive, maxExclusive);
        if (draws_.empty()) {
            ++extraDraws_;
            return minInclusive;
        }
        const int value = draws_.front();
        draws_.pop_front();
        return value;
    }
    void Seed(uint64_t) override {}

    size_t Left() const { return draws_.size(); }
    int ExtraDraws() const { return extraDraws_; }
    // Every range asked for, in order.
    const std::vector<std::pair<int, int>>& Ranges() const { return ranges_; }

private:
    std::deque<int> draws_;
    std::vector<std::pair<int, int>> ranges_;
    int extraDraws_ = 0;
};

}  // namespace Velmora::Testing
