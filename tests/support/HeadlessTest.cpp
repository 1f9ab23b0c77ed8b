/*
 * Backs each test's data directory with a uniquely named folder and sets the tutorial flag on the
 * player record held by the GameManager singleton.
 */
#include "support/HeadlessTest.h"

#include <cstdlib>
#include <string>

#include "core/GameManager.h"

namespace Velmora::Testing {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    // mkdtemp fills in the Xs in place, so it needs the string's writable buffer.
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = made;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void FinishTutorialOfNewGame() { MarkTutorialEnd(true); }

void MarkTutorialEnd(bool finished) { CommonLibrary::GameManager::Instance().PlayerInfo().SetIsTutorialEnd(finished); }

}  // namespace Velmora::Testing
