// A save code is outside input: what it may unpack to is limited, and a save in it whose fields are
// larger than the game ever writes is refused with the field's name before anything is written.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Define.h"
#include "core/GameManager.h"
#include "services/SaveCode.h"
#include "services/SaveImport.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class SaveCodeLimitsTest : public Testing::HeadlessTest {
protected:
    std::string FirstStartSave() {
        CommonLibrary::GameManager::Instance().SaveData();
        return **Rt().Data().Read("A.dat");
    }
    // The save with the text between `from` and the next `to` after it replaced.
    static std::string Replaced(std::string save, std::string_view from, std::string_view to, std::string_view with) {
        const size_t start = save.find(from);
        EXPECT_NE(start, std::string::npos) << from;
        const size_t end = save.find(to, start + from.size());
        return save.replace(start + from.size(), end - start - from.size(), with);
    }
    static std::string UnlockRecords(int count) {
        std::string records;
        for (int i = 0; i < count; ++i) {
            records += fmt::format("{}{{\"unlockDataType\"\\:1,\"id\"\\:{}}}", i ? "," : "",
                                   CommonLibrary::Define::GetXor(i + 1));
        }
        return records;
    }
};

TEST_F(SaveCodeLimitsTest, FieldsBeyondTheirSizesAreRefusedByName) {
    const std::string save = FirstStartSave();
    const std::string userCode = "\"backUpUserCode\"\\:\"";
    const std::string unlocks = "PlayerPrefsKeyUnlockedList : {\"target\"\\:[";
    const struct {
        const char* what;
        std::string save;
        const char* named;
    } cases[] = {
        {"a user code of eleven digits", Replaced(save, userCode, "\"", "01234567890"), "backUpUserCode"},
        {"a password of five digits", Replaced(save, "\"backUpPassword\"\\:\"", "\"", "12345"), "backUpPassword"},
        {"a user code of five megabytes", Replaced(save, userCode, "\"", std::string(5u << 20, '7')), "backUpUserCode"},
        {"ten thousand and one unlock records", Replaced(save, unlocks, "]", UnlockRecords(10'001)),
         "PlayerPrefsKeyUnlockedList"},
        {"unlock records of more than four megabytes", Replaced(save, unlocks, "]", UnlockRecords(150'000)),
         "PlayerPrefsKeyUnlockedList"},
    };
    for (const auto& c : cases) {
        const auto checked = SaveImport::Check(SaveCode::Encode(c.save));
        ASSERT_FALSE(checked.ok()) << c.what;
        EXPECT_NE(checked.error().why.find(c.named), std::string::npos) << c.what << ": " << checked.error().why;
    }
    // What the game writes still reads: the limits leave room above it.
    EXPECT_TRUE(SaveImport::Check(SaveCode::Encode(Replaced(save, userCode, "\"", "0123456789"))).ok());
    EXPECT_TRUE(SaveImport::Check(SaveCode::Encode(Replaced(save, unlocks, "]", UnlockRecords(500)))).ok());
}

TEST_F(SaveCodeLimitsTest, ACodeWhoseBattleCouldNeverFightIsRefusedWithItsReason) {
    using CommonLibrary::GameManager;
    struct Case {
        const char* what;
        std::function<void(GameManager&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"an owned character the game does not have", [](GameManager& g) { g.AddBattleCharaOwnData(999); },
         "BattleCharaOwnList: battle character 999 is not one of this game's"},
        {"a slot holding a character not owned", [](GameManager& g) { g.PlayerInfo().SetBattleCharaId2(7); },
         "PlayerData: battle slot 2 holds character 7, who is not owned"},
    };
    Testing::TempDir devices[std::size(cases)];  // a new game of its own for each case
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        StartRuntimeAt(devices[i].Path());
        c.spoil(GameManager::Instance());
        GameManager::Instance().SaveDataImmediately();
        const auto checked = SaveImport::Check(SaveCode::Encode(**Rt().Data().Read("A.dat")));
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().kind, SaveImport::Refusal::SaveDoesNotRead);
        EXPECT_NE(checked.error().why.find(c.reason), std::string::npos) << checked.error().why;
    }
    StartRuntime();  // off the cases' folders before they go
}

}  // namespace
}  // namespace Velmora
