#pragma once
// The figures' own fixed-seed draws: the same id always gives the same figure. Kept apart from the
// game's random source, so drawing a figure never changes what the battle rolls.
#include <cstdint>

#include "platform/Math.h"

namespace Velmora::Art {

class ArtRandom {
public:
    // `salt` separates the uses of one id (an enemy's shape, its particles …).
    explicit ArtRandom(uint64_t id, uint64_t salt = 0)
        : state_(id * 0x9e3779b97f4a7c15ULL ^ (salt + 0x632be59bd9b4e019ULL)) {}

    uint64_t Next() {
        // splitmix64
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    int Below(int count) { return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count)); }

private:
    uint64_t state_;
};

}  // namespace Velmora::Art
