/*
 * Draws integers from half-open ranges out of two sources, a seeded engine and the system's
 * entropy. Both go through UniformBelow: the range becomes a 64-bit span, and the draw is added to
 * its lower end. Random strings use such draws as indices.
 */
#include "platform/Random.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/Verify.h"

namespace Velmora {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting: from INT_MIN to INT_MAX the span is 4294967295, beyond int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(UniformBelow(span, engine_)));
}

namespace {
uint64_t SecureRandomWord() {
    // getentropy: the kernel's random source on Linux, the browser's crypto.getRandomValues on the web.
    uint64_t word = 0;
    VERIFY(getentropy(&word, sizeof word) == 0);
    return word;
}
}  // namespace

int SecureRandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(UniformBelow(span, SecureRandomWord)));
}

std::string SecureRandomString(std::string_view alphabet, int length) {
    std::string out;
    // An empty range would yield index 0, which an empty alphabet does not have.
    if (alphabet.empty()) return out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        out.push_back(alphabet[static_cast<size_t>(SecureRandomRange(0, static_cast<int>(alphabet.size())))]);
    }
    return out;
}

}  // namespace Velmora
