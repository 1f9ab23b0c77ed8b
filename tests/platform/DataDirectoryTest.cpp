#include <gtest/gtest.h>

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
    EXPECT_FALSE(data.Exists("A.dat.tmp"));
}

TEST(DataDirectoryTest, FailedWriteLeavesTheOldFileWhole) {
    Testing::TempDir dir;
    DataDirectory data(dir.Path());
    ASSERT_TRUE(data.WriteAtomic("A.dat", "precious"));
    // A directory where the temporary file should go makes the write fail, even for root.
    std::filesystem::create_directory(dir.Path() / "A.dat.tmp");
    const auto result = data.WriteAtomic("A.dat", "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error().find("A.dat.tmp"), std::string::npos);
    EXPECT_EQ(**data.Read("A.dat"), "precious");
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
