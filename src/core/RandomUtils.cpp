#include "core/RandomUtils.h"

#include "platform/Random.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// The source in place for one runtime: a fresh runtime starts with the cryptographic one.
struct RandomUtilsSource {
    RandomUtils::Source source;
};

}  // namespace

std::string RandomUtils::GenerateRandomPassword(int length, std::string_view availableChars) {
    const std::string_view alphabet = availableChars.empty() ? PWS_CHARS : availableChars;
    if (Velmora::Runtime::HasCurrent()) {
        const auto& replaced = Velmora::Runtime::Current().Singleton<RandomUtilsSource>().source;
        if (replaced) return replaced(length, alphabet);
    }
    return Velmora::SecureRandomString(alphabet, length);
}

void RandomUtils::SetSource(Source source) {
    Velmora::Runtime::Current().Singleton<RandomUtilsSource>().source = std::move(source);
}

}  // namespace CommonLibrary
