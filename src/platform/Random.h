#pragma once
// The game's one uniform integer source, and the operating system's cryptographic source for secrets.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace Velmora {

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
