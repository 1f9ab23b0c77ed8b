/*
 * Computes the 16-byte MD5 digest of bytes held whole in memory. Md5 feeds the full 64-byte blocks
 * straight from the input, then one or two padded blocks built in a local buffer. State carries
 * four words from block to block, so the blocks must go in order.
 */
#include "content/Md5.h"

#include <bit>
#include <cstring>

namespace Loam::AssetBundle {
namespace {

// One entry is added per step, in step order; changing any entry gives digests that no longer
// match MD5.
constexpr std::array<uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations for each of the four rounds. Step 21 is in round 1 and uses index 1 * 4 + 21 % 4
// = 5, a rotation by 9.
constexpr std::array<int, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

struct State {
    uint32_t a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;

    // Reads exactly 64 bytes, so the caller must have that many behind the pointer.
    void Block(const uint8_t* block) {
        uint32_t m[16];
        for (int i = 0; i < 16; ++i) {
            // Built from single bytes, so neither the host's byte order nor the alignment of the
            // input matters.
            m[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                   static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;
        }
        uint32_t aa = a, bb = b, cc = c, dd = d;
        for (int i = 0; i < 64; ++i) {
            uint32_t f = 0;
            int g = 0;
            // Each round mixes the words differently and reads the message in another order: step
            // 17 takes word (5 * 17 + 1) % 16 = 6.
            switch (i / 16) {
                case 0: f = (bb & cc) | (~bb & dd); g = i; break;
                case 1: f = (dd & bb) | (~dd & cc); g = (5 * i + 1) % 16; break;
                case 2: f = bb ^ cc ^ dd; g = (3 * i + 5) % 16; break;
                default: f = cc ^ (bb | ~dd); g = (7 * i) % 16; break;
            }
            // The sums rely on unsigned wrap-around at 32 bits.
            const uint32_t rotated = std::rotl(aa + f + kSine[static_cast<size_t>(i)] + m[g], kShift[static_cast<size_t>(i / 16 * 4 + i % 4)]);
            aa = dd;
            dd = cc;
            cc = bb;
            bb += rotated;
        }
        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
};

}  // namespace

std::array<uint8_t, 16> Md5(std::string_view bytes) {
    State state;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // For 130 bytes this is 128, which leaves 2 for the tail.
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64) state.Block(data + at);
    // The tail, a 1 bit, zeros to 56 bytes of a block, and the length in bits, little-endian.
    uint8_t tail[128] = {};
    const size_t rest = bytes.size() - whole;
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (rest > 0) std::memcpy(tail, data + whole, rest);
    tail[rest] = 0x80;
    // The marker byte and the length need 9 bytes: a rest of 55 just fills one block, a rest of 56
    // needs a second.
    const size_t tailSize = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) tail[tailSize - 8 + static_cast<size_t>(i)] = static_cast<uint8_t>(bits >> (8 * i));
    for (size_t at = 0; at < tailSize; at += 64) state.Block(tail + at);
    std::array<uint8_t, 16> digest{};
    const uint32_t words[4] = {state.a, state.b, state.c, state.d};
    for (int w = 0; w < 4; ++w) {
        for (int i = 0; i < 4; ++i) digest[static_cast<size_t>(w * 4 + i)] = static_cast<uint8_t>(words[w] >> (8 * i));
    }
    return digest;
}

}  // namespace Loam::AssetBundle
