#pragma once
// The game's one uniform integer source, and the operating system's cryptographic source for secrets.
#include <cstdint>
#include <random>  // std::mt19937_64: the engine itself is the same in every library
#include <string>
#include <string_view>

namespace Velmora {

// Uniform in [0, span) from a source of uniform 64-bit words, by Lemire's multiply-and-reject
// ("Fast Random Integer Generation in an Interval", 2019). The game draws through this instead of
// std::uniform_int_distribution, whose algorithm every standard library picks for itself: a seed must
// give the same game whichever library the game was built with. It is the algorithm GCC's library
// uses for a 64-bit engine, so saves and reports seeded before it play on unchanged.
__extension__ typedef unsigned __int128 RandomWide;  // g++ and clang both have it on every 64-bit target

template <class NextWord>
uint64_t UniformBelow(uint64_t span, NextWord&& nextWord) {
    if (span == 0) return nextWord();  // the whole 64-bit range
    RandomWide product = static_cast<RandomWide>(nextWord()) * span;
    auto low = static_cast<uint64_t>(product);
    if (low < span) {
        const uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            product = static_cast<RandomWide>(nextWord()) * span;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual void Seed(uint64_t seed) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    void Seed(uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// Uniform in [minInclusive, maxExclusive) from the kernel's getrandom(); never seeded, never guessable.
int SecureRandomRange(int minInclusive, int maxExclusive);
// `length` characters drawn uniformly from `alphabet` with SecureRandomRange.
std::string SecureRandomString(std::string_view alphabet, int length);

}  // namespace Velmora
