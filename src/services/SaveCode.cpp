/*
 * Turns a save into one line of text and back. Encode compresses the bytes, writes them in base64
 * and adds a version in front and a checksum behind. Decode undoes these steps in reverse order
 * and returns a reason at the first one that fails, so a caller gets either the whole save or none
 * of it. The helpers keep no state between calls.
 */
#include "services/SaveCode.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace Velmora {
namespace {

constexpr std::string_view kPrefix = "VELMORA";
// The alphabet has no '.', which is why Decode can split a code at its dots. The position of a
// character is its 6-bit value, so reordering the string would make existing codes unreadable.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Collects bytes in a bit buffer and takes them out six bits at a time, without '=' padding. The
// single byte "M" (01001101) gives 010011 = 19 = 'T', then the remaining 01 filled up to 010000 =
// 16 = 'Q', so "TQ". Old bits shifted out of the top of the buffer do no harm, since only the
// lowest ones are read.
std::string ToBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(buffer >> bits) & 0x3f]);
        }
    }
    if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3f]);
    return out;
}

// The reverse of ToBase64, refusing any character outside the alphabet. "TQ" brings 12 bits: the
// first 8 become the byte "M" and the last 4, the filling, are dropped.
Result<std::string> FromBase64(std::string_view text) {
    std::array<int, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        // The cast matters where char is signed: a byte above 127, as in pasted Japanese text,
        // would otherwise be a negative index.
        const int value = values[static_cast<unsigned char>(c)];
        if (value < 0) return Err{fmt::format("the code holds a character it never has ('{}')", c)};
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return out;
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::string Compress(std::string_view bytes) {
    // compressBound gives the worst-case size for the buffer; compress2 then sets size to the
    // length really written, and the resize cuts the rest off.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// The last place `pattern` occurs in `text` at or after `from`, searched forward: string_view's rfind
// compares at every position, which over megabytes is slow.
size_t LastOf(std::string_view text, std::string_view pattern, size_t from = 0) {
    size_t last = std::string_view::npos;
    for (size_t at = text.find(pattern, from); at != std::string_view::npos; at = text.find(pattern, at + 1)) last = at;
    return last;
}

// Where a save's text that had to be cut off was: "PlayerPrefsKeyPlayerInfo (member "backUpUserCode")".
std::string WhereCut(std::string_view text) {
    constexpr std::string_view kKey = "PlayerPrefsKey";
    const size_t key = LastOf(text, kKey);
    if (key == std::string_view::npos) return "the file's start";
    // The entry name ends at the next space. If the text was cut before one, find returns npos,
    // the limit of 64 characters applies, and substr stops at the end of the text.
    std::string where(text.substr(key, std::min(text.find(' ', key), key + 64) - key));
    // The last member name begun in that entry, its colon escaped as the save file writes it.
    const size_t colon = LastOf(text, "\"\\:", key);
    // The match begins at the quote that closes the member name, so the search for the opening
    // quote starts one character before it.
    if (colon != std::string_view::npos) {
        const size_t open = text.rfind('"', colon - 1);
        if (open != std::string_view::npos && open > key && colon - open <= 64) {
            where += fmt::format(" (member \"{}\")", text.substr(open + 1, colon - open - 1));
        }
    }
    return where;
}

// Inflates at most kMaxSaveBytes; the stream must end exactly where the data ends.
Result<std::string> Decompress(std::string_view packed) {
    // The zeroed struct makes zlib use its default allocators. Once inflateInit has succeeded,
    // each way out has to pass inflateEnd, or the stream's memory leaks.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Err{std::string("zlib could not start")};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(chunk.data(), chunk.size() - stream.avail_out);
        // Tested after each chunk, so the output passes the limit by at most one chunk of 64 KB,
        // however far the code would unpack.
        if (out.size() > SaveCode::kMaxSaveBytes) {
            inflateEnd(&stream);
            return Err{fmt::format("the code unpacks to more than any save holds ({} MB), growing past it in {}",
                                   SaveCode::kMaxSaveBytes >> 20, WhereCut(out))};
        }
        // Input used up with room left in the chunk means no more output can come. With a full
        // chunk zlib may still hold some back, so the loop goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_BUF_ERROR;  // cut short
    }
    // Bytes left over after the stream's end also count as damage.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return Err{std::string("the code is damaged or cut short (its save does not unpack)")};
    return out;
}

}  // namespace

std::string SaveCode::Encode(std::string_view saveBytes) {
    // The checksum is taken over the uncompressed save, so it covers the unpacking as well. The
    // zero-filled format keeps it at the eight digits Decode insists on.
    return fmt::format("{}{}.{}.{:08x}", kPrefix, kVersion, ToBase64(Compress(saveBytes)), Crc32(saveBytes));
}

Result<std::string> SaveCode::Decode(std::string_view pasted) {
    std::string code;
    code.reserve(pasted.size());
    for (const char c : pasted) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') code.push_back(c);
    }
    if (code.empty()) return Err{std::string("the code is empty")};
    // SaveImport::Check looks for "not a Velmora save code" and "newer" in these reasons to choose
    // the player's message, so rewording them changes what the player is told.
    if (code.rfind(kPrefix, 0) != 0) return Err{std::string("this is not a Velmora save code")};
    // In "VELMORA1.TQ.0123abcd" the first dot is at 8, so the version is the "1" at 7, and the
    // last dot, at 11, starts the checksum.
    const size_t versionEnd = code.find('.', kPrefix.size());
    if (versionEnd == std::string::npos) return Err{std::string("the code is cut short")};
    const std::string versionText = code.substr(kPrefix.size(), versionEnd - kPrefix.size());
    // Digits alone, and four at most, keep std::stoi below from throwing.
    if (versionText.empty() || versionText.size() > 4 || versionText.find_first_not_of("0123456789") != std::string::npos)
        return Err{std::string("this is not a Velmora save code")};
    const int version = std::stoi(versionText);
    // Version 1 is the first; a later change of the layout reads its own version here and keeps this one.
    if (version < 1) return Err{std::string("this is not a Velmora save code")};
    if (version > kVersion)
        return Err{fmt::format("the code comes from a newer Velmora (code version {}, this one reads up to {})", version, kVersion)};
    const size_t checksumStart = code.rfind('.');
    // One dot serving as both first and last means the part with the checksum is gone.
    if (checksumStart == versionEnd) return Err{std::string("the code is cut short")};
    const std::string checksumText = code.substr(checksumStart + 1);
    // Lower case only, since the checksum is compared as text with what Encode would write.
    if (checksumText.size() != 8 || checksumText.find_first_not_of("0123456789abcdef") != std::string::npos)
        return Err{std::string("the code is cut short (its checksum is missing)")};
    VELMORA_TRY(const std::string packed, FromBase64(std::string_view(code).substr(versionEnd + 1, checksumStart - versionEnd - 1)));
    VELMORA_TRY(std::string save, Decompress(packed));
    if (fmt::format("{:08x}", Crc32(save)) != checksumText) return Err{std::string("the code is damaged (its checksum does not match)")};
    return save;
}

}  // namespace Velmora
