/*
 * Gives tests throwaway directories, a switch for the tutorial flag and a count of sound effect
 * starts. The last two work on the game's singletons, so they need a runtime started by the
 * fixture first.
 */
#include "support/HeadlessTest.h"

#include <cstdlib>
#include <string>

#include "core/GameManager.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora::Testing {
namespace {

// The pictures tests keep with VELMORA_TEST_PICTURES=DIR go into DIR, made when it is not there yet.
[[maybe_unused]] const bool kPicturesFolderMade = [] {
    if (const char* dir = std::getenv("VELMORA_TEST_PICTURES"); dir != nullptr && *dir != '\0') {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
    }
    return true;
}();

}  // namespace

TempDir::TempDir() {
    // mkdtemp writes the final name over the six X in place, so it needs a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempDir::~TempDir() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void FinishTutorialOfNewGame() { MarkTutorialEnd(true); }

void MarkTutorialEnd(bool finished) { CommonLibrary::GameManager::Instance().PlayerInfo().SetIsTutorialEnd(finished); }

int HeadlessTest::EffectPlays(std::string_view effect) {
    const SoundData* sound = SoundEffectManager::Instance().EffectNamed(effect);
    EXPECT_NE(sound, nullptr) << effect;
    // An unknown effect has already failed the test above; 0 merely avoids following the null
    // pointer.
    return sound == nullptr ? 0 : Rt().Headless()->SilentAudio().PlayCountOf(sound->clip.get());
}

}  // namespace Velmora::Testing
