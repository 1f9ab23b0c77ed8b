#pragma once
// Random texts for secrets: the backup user code and password.
#include <functional>
#include <string>
#include <string_view>

namespace CommonLibrary {

class RandomUtils {
public:
    using Source = std::function<std::string(int length, std::string_view alphabet)>;
    // The 62 letters and digits used when no alphabet is given.
    static constexpr std::string_view PWS_CHARS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // `length` characters drawn uniformly from `availableChars` (PWS_CHARS when empty). They guard a
    // player's backup, so they come from the operating system's cryptographic source, never from a
    // clock-seeded generator whose draws could be replayed.
    static std::string GenerateRandomPassword(int length, std::string_view availableChars = {});

    // Replaces the source for the current runtime (tests that need codes known in advance); an empty
    // source puts the cryptographic one back.
    static void SetSource(Source source);
};

}  // namespace CommonLibrary
