/*
 * Feeds small CSV texts to MasterTableLoader::Load and checks both sides of its result: a table
 * whose rows are read through their getters, or a list of MasterLoadError. The failing cases pin
 * where an error points (file, line, column, field) as well as its wording. The last test goes the
 * other way, writing the fixture's tables with Format and loading that text again, so reader and
 * writer have to change together.
 */
#include <gtest/gtest.h>

#include <string>

#include "MasterFixture.h"
#include "master/EnemyEncountMaster.h"
#include "master/MasterTableLoader.h"
#include "master/SuppressionEnemyMaster.h"
#include "master/TutorialMaster.h"

namespace Velmora::Master {
namespace {

// Joined into one text for the assertion messages, so a failed load says which cells were refused.
std::string Errors(const std::vector<MasterLoadError>& errors) {
    std::string out;
    for (const auto& e : errors) out += e.ToString() + "\n";
    return out;
}

TEST(MasterTableLoaderTest, LoadsRowsInStoredOrderWithEveryColumnType) {
    // The quoted comma has to stay inside description, or every later cell would move by one. Id 7
    // stands before id 2, so a loader that sorted by id would fail here.
    auto table = MasterTableLoader::Load<SuppressionEnemyMaster>(
        "id,enemyId,scale,description,resourceName,recommendLv,hp,timeLimit,coolTime,gimmickId1,gimmickId2,"
        "validElements,validSpecies,isEnabled\n"
        "7,3,1.5,\"強い, とても\",boss_7,50,120000,90,3600,1,0,2;6,0,true\n"
        "2,4,2,,boss_2,80,500000,60,7200,0,0,,3,false\n");
    ASSERT_TRUE(table.ok()) << Errors(table.error());
    ASSERT_EQ(table->param.size(), 2u);
    const auto& first = table->param[0];
    EXPECT_EQ(first.Id(), 7);
    EXPECT_EQ(first.Scale(), 1.5f);
    EXPECT_EQ(first.Description(), "強い, とても");
    EXPECT_EQ(first.ValidElements(), (IntList{2, 6}));
    EXPECT_TRUE(first.IsEnabled());
    const auto& second = table->param[1];
    EXPECT_EQ(second.Id(), 2);
    // An empty list cell is valid and gives no elements, not a list holding 0.
    EXPECT_TRUE(second.ValidElements().empty());
    EXPECT_EQ(second.ValidSpecies(), 3);
    EXPECT_FALSE(second.IsEnabled());
}

TEST(MasterTableLoaderTest, HeaderMustNameTheFieldsInDeclaredOrder) {
    struct Case {
        const char* header;
        int column;
        const char* message;
    };
    // Columns count from 1. A missing field is reported one past the last column given, so three
    // names put the error at column 4. Names are compared with case, so 'Id' is not 'id'.
    const Case cases[] = {
        {"id,scale,enemyId,isBoss", 2, "names 'scale' where the field 'enemyId' belongs"},
        {"id,enemyId,scale", 4, "missing the field 'isBoss'"},
        {"id,enemyId,scale,isBoss,extra", 5, "5 columns"},
        {"Id,enemyId,scale,isBoss", 1, "names 'Id' where the field 'id' belongs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto table = MasterTableLoader::Load<EnemyEncountMaster>(std::string(c.header) + "\n1,1,1,false\n");
        ASSERT_FALSE(table.ok());
        ASSERT_EQ(table.error().size(), 1u);
        const MasterLoadError& e = table.error()[0];
        EXPECT_EQ(e.file, "EnemyEncountMaster.csv");
        EXPECT_EQ(e.line, 1);
        EXPECT_EQ(e.column, c.column);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
    }
    // Text without a header is a failure, not a table with no rows.
    EXPECT_FALSE(MasterTableLoader::Load<EnemyEncountMaster>("").ok());
}

TEST(MasterTableLoaderTest, MalformedFileGivesNoRowsAndNamesEveryBadCell) {
    auto table = MasterTableLoader::Load<EnemyEncountMaster>(
        "id,enemyId,scale,isBoss\n"
        "1,1,1,false\n"
        "2,x,1,false\n"
        "3,1,1\n"
        "4,1,big,yes\n");
    ASSERT_FALSE(table.ok());
    const auto& errors = table.error();
    ASSERT_EQ(errors.size(), 4u) << Errors(errors);
    EXPECT_EQ(errors[0].ToString(),
              "EnemyEncountMaster.csv:3: column 2 (enemyId): 'x' is not an int (column type int)");
    EXPECT_EQ(errors[1].ToString(), "EnemyEncountMaster.csv:4: 3 cells, expected 4");
    EXPECT_EQ(errors[2].line, 5);
    EXPECT_EQ(errors[2].field, "scale");
    EXPECT_EQ(errors[3].line, 5);
    EXPECT_EQ(errors[3].column, 4);
    EXPECT_EQ(errors[3].field, "isBoss");
}

TEST(MasterTableLoaderTest, LineNumbersCountQuotedLineBreaks) {
    auto table = MasterTableLoader::Load<TutorialMaster>(
        "command,parameter1,parameter2\n"
        "message,\"一行目\n二行目\",\n"
        "message,ok\n");
    ASSERT_FALSE(table.ok());
    ASSERT_EQ(table.error().size(), 1u);
    EXPECT_EQ(table.error()[0].line, 4);
}

TEST(MasterTableLoaderTest, FormattedTablesLoadBackEqual) {
    const MasterTables tables = Testing::LoadValidFixture();
// The braces give each table its own `back`. ASSERT_TRUE leaves the test at the first table that
// does not load, since its rows could not be compared.
#define VELMORA_ROUND_TRIP_(Type, member)                                                    \
    {                                                                                        \
        auto back = MasterTableLoader::Load<Type>(MasterTableLoader::Format(tables.member)); \
        ASSERT_TRUE(back.ok()) << Errors(back.error());                                      \
        EXPECT_EQ(back->param, tables.member.param) << Type::kName;                          \
    }
    VELMORA_MASTER_TABLE_LIST(VELMORA_ROUND_TRIP_)
#undef VELMORA_ROUND_TRIP_
}

}  // namespace
}  // namespace Velmora::Master
