// The backup server is a real database on the disk: a server killed between a backup and the restore
// comes back with the backup when it is started again on the same folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <optional>
#include <fstream>

#include "cloud/CloudTest.h"
#include "core/GameManager.h"
#include "services/CloudProcedures.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// A server of this test's own, started and stopped with the same script ctest uses.
class OwnServer {
public:
    OwnServer() : script_(VELMORA_CLOUD_FIXTURE_SCRIPT) {}
    ~OwnServer() { Run("stop"); }
    bool Start() { return Run("start"); }
    void Kill() {
        std::ifstream in(dir_.Path() / "pid");
        int pid = 0;
        in >> pid;
        if (pid > 0) ::kill(pid, SIGKILL);
    }
    std::string Url() const { return Testing::CloudServerUrl(dir_.Path().string()); }

private:
    bool Run(const char* action) {
        const std::string command = script_ + " " + action + " " + dir_.Path().string() + " >/dev/null";
        return std::system(command.c_str()) == 0;
    }
    std::string script_;
    Testing::TempDir dir_;
};

class CloudServerRestartTest : public Testing::CloudTest {
protected:
    static constexpr double kPatientSeconds = 60;
};

TEST_F(CloudServerRestartTest, ABackupSurvivesTheServerBeingKilledAndStartedAgain) {
    OwnServer server;
    ASSERT_TRUE(server.Start());
    // This server is the test's own and starts cold (twice); on a machine busy with other tests its
    // first answers can take longer than a player's ten seconds, which is not what is tested here.
    UseServer(server.Url(), kPatientSeconds);

    auto& game = GameManager::Instance();
    game.PlayerInfo().SetEnemyLv(321);
    Owner owner;
    bool written = false;
    CloudBackupProcedure::Run(owner, [&] { written = true; }, [](CloudErrorType) {});
    ASSERT_TRUE(RunUntil([&] { return written; }, 2 * kPatientSeconds));
    const std::string userCode = game.PlayerInfo().BackUpUserCode();
    const std::string password = game.PlayerInfo().BackUpPassword();

    server.Kill();
    ASSERT_TRUE(server.Start()) << "started again on the same folder";
    UseServer(server.Url(), kPatientSeconds);

    // Another device restores it.
    game.PlayerInfo().SetEnemyLv(1);
    bool restored = false;
    std::optional<CloudErrorType> error;
    CloudRestoreProcedure::Run(
        owner, userCode, password, [&] { restored = true; }, [&](CloudErrorType e) { error = e; });
    ASSERT_TRUE(RunUntil([&] { return restored || error.has_value(); }, 2 * kPatientSeconds));
    EXPECT_FALSE(error.has_value()) << CloudMessages::Restore(*error);
    EXPECT_EQ(GameManager::Instance().PlayerInfo().EnemyLv(), 321);
    // The restore's stamp reaches the server before it goes away.
    EXPECT_TRUE(RunUntil([] { return CloudBackupManager::Instance().PendingRequests() == 0; }));
}

}  // namespace
}  // namespace Velmora
