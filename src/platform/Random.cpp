/*
 * Draws bounded integers from a seeded engine, which repeats its sequence for the same seed, or
 * from kernel random bytes. Both range functions return the lower bound for an empty range and
 * work in 64 bits, so the widest int bounds don't overflow. SecureRandomString picks each
 * character through SecureRandomRange.
 */
#include "platform/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/Verify.h"

namespace Velmora {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes its upper bound, hence the -1.
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(engine_));
}

namespace {
uint64_t SecureRandomWord() {
    uint64_t word = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&word);
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so this
    // continues until the word is full.
    while (got < sizeof(word)) {
        const ssize_t n = getrandom(bytes + got, sizeof(word) - got, 0);
        if (n < 0) {
            VERIFY(errno == EINTR);
            continue;
        }
        got += static_cast<size_t>(n);
    }
    return word;
}
}  // namespace

int SecureRandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw uniform.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t word = 0;
    do {
        word = SecureRandomWord();
    } while (word >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(word % span));
}

std::string SecureRandomString(std::string_view alphabet, int length) {
    std::string out;
    // An empty alphabet has no valid index, not even the 0 an empty range returns.
    if (alphabet.empty()) return out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        out.push_back(alphabet[static_cast<size_t>(SecureRandomRange(0, static_cast<int>(alphabet.size())))]);
    }
    return out;
}

}  // namespace Velmora
