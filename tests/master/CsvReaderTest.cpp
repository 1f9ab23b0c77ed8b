/*
 * Feeds short CSV texts to CsvReader::Parse and checks both outcomes: the cells and starting line
 * of each record, or the line, column and message of a refusal. The last test writes cells with
 * FormatRecord and parses them back, so writer and reader must agree on quoting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/CsvReader.h"

namespace Velmora::Master {
namespace {

using Cells = std::vector<std::string>;

TEST(CsvReaderTest, ReadsQuotedFieldsLineBreaksAndLineNumbers) {
    // Mixes CRLF and LF line ends and closes with empty lines, which must add no record: four are
    // expected.
    const std::string text =
        "\xEF\xBB\xBF"
        "id,name,description\r\n"
        "1,\"a, b\",\"say \"\"hi\"\"\"\r\n"
        "2,,\"two\nlines\"\n"
        "3,last,\n"
        "\n\n";
    auto parsed = CsvReader::Parse(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    const auto& records = parsed.value();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].cells, (Cells{"id", "name", "description"}));
    EXPECT_EQ(records[1].cells, (Cells{"1", "a, b", "say \"hi\""}));
    EXPECT_EQ(records[2].cells, (Cells{"2", "", "two\nlines"}));
    EXPECT_EQ(records[3].cells, (Cells{"3", "last", ""}));
    // The record after a quoted line break starts one line further down.
    EXPECT_EQ(records[2].line, 3);
    EXPECT_EQ(records[3].line, 5);
}

TEST(CsvReaderTest, ReportsWhereTheTextIsMalformed) {
    struct Case {
        const char* text;
        int line;
        int column;
        const char* message;
    };
    const Case cases[] = {
        {"a,b\n1,\"open\n2,3\n", 2, 2, "not closed"},
        {"a,b\n1,\"x\"y\n", 2, 2, "follows the closing quote"},
        {"a,b\n1,x\"y\n", 2, 2, "quote inside a field"},
        {"a,b\n1,2\n3,\xC3\x28\n", 3, 0, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = CsvReader::Parse(c.text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().line, c.line);
        EXPECT_EQ(parsed.error().column, c.column);
        EXPECT_NE(parsed.error().message.find(c.message), std::string::npos) << parsed.error().message;
    }
}

TEST(CsvReaderTest, FormattedRecordsReadBackUnchanged) {
    const Cells cells = {"plain", "", "with, comma", "\"quoted\"", "two\r\nlines", "名前"};
    auto parsed = CsvReader::Parse(CsvReader::FormatRecord(cells) + CsvReader::FormatRecord({"x"}));
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.value().size(), 2u);
    EXPECT_EQ(parsed.value()[0].cells, cells);
    EXPECT_EQ(parsed.value()[1].line, 3);
    // A first cell that starts with a byte-order mark keeps it: the file's own mark is dropped, not the cell's.
    const Cells marked = {"\xEF\xBB\xBFid", "x"};
    auto again = CsvReader::Parse(CsvReader::FormatRecord(marked));
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value()[0].cells, marked);
}

}  // namespace
}  // namespace Velmora::Master
