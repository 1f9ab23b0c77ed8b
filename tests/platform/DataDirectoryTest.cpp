#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/DataDirectory.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

TEST(DataDirectoryTest, WritesAtomicallyAndReadsBack) {
    Testing::TempDir dir;
    DataDirectory data(dir.Path() / "nested");
    EXPECT_FALSE(data.Read("A.dat")->has_value());
    ASSERT_TRUE(data.WriteAtomic("A.dat", "first"));
    ASSERT_TRUE(data.WriteAtomic("A.dat", "second"));
    EXPECT_EQ(**data.Read("A.dat"), "second");
    // No temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "nested"),
                            std::filesystem::directory_iterator()),
              1);
}

// A disk that fills up in the middle of a line (here: the largest file this process may write) leaves
// the file as it was before the line.
TEST(DataDirectoryTest, AnAppendTheDiskHasNoRoomForIsTakenBack) {
    Testing::TempDir dir;
    DataDirectory data(dir.Path());
    ASSERT_TRUE(data.AppendWhole("journal.jsonl", "{\"first\":1}\n"));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto full = data.AppendWhole("journal.jsonl", std::string(100, 'x') + "\n");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_FALSE(full);
    EXPECT_NE(full.error().find("journal.jsonl"), std::string::npos) << full.error();
    ASSERT_TRUE(data.AppendWhole("journal.jsonl", "{\"third\":3}\n"));
    EXPECT_EQ(**data.Read("journal.jsonl"), "{\"first\":1}\n{\"third\":3}\n");
}

TEST(DataDirectoryTest, AFailedRenameSaysSoAndLeavesNoTemporaryFile) {
    Testing::TempDir dir;
    DataDirectory data(dir.Path());
    // A directory in the save's place cannot be renamed over, even by root.
    std::filesystem::create_directories(dir.Path() / "A.dat" / "inside");
    const auto result = data.WriteAtomic("A.dat", "new");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("renaming"), std::string::npos) << result.error();
    EXPECT_NE(result.error().find("Is a directory"), std::string::npos) << result.error();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
              1);
    // Nor is it read as an empty save.
    const auto read = data.Read("A.dat");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("is not a file"), std::string::npos);
}

TEST(DataDirectoryTest, OneProgramAtATimeHoldsTheLock) {
    Testing::TempDir dir;
    auto first = DataDirectory(dir.Path() / "save").LockExclusive();
    ASSERT_TRUE(first) << first.error();
    // Another open of the directory (another program, or the same one) is refused while it is held.
    const auto second = DataDirectory(dir.Path() / "save").LockExclusive();
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().why.find("in use by another program"), std::string::npos) << second.error();
    EXPECT_EQ(second.error().exitCode, ExitCode::kInUse);
    // A program killed in the middle of a save leaves its temporary file; the next one to take the
    // lock clears it away, and nothing else.
    std::ofstream(dir.Path() / "save" / "A.dat.tmp-a1B2c3") << "half";
    std::ofstream(dir.Path() / "save" / "A.dat") << "whole";
    *first = DataDirectory::Lock();
    EXPECT_TRUE(DataDirectory(dir.Path() / "save").LockExclusive());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "save" / "A.dat.tmp-a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "save" / "A.dat"));
}

TEST(DataDirectoryTest, KeepAsideNeverReplacesAnEarlierCopy) {
    Testing::TempDir dir;
    DataDirectory data(dir.Path());
    ASSERT_TRUE(data.WriteAtomic("A.dat", "one"));
    auto first = data.KeepAside("A.dat", "unreadable-1");
    ASSERT_TRUE(first);
    ASSERT_TRUE(data.WriteAtomic("A.dat", "two"));
    auto second = data.KeepAside("A.dat", "unreadable-1");
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(data.Exists("A.dat"));
    std::ifstream in(*first);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "one");
}

}  // namespace
}  // namespace Velmora
