/*
 * Turns CSV text into a typed table, checking from the text as a whole down to single cells. Load
 * gives up at once on a parse error, a missing header or a wrong one, because the rows could not
 * be matched to fields; after that it gathers faults across all data rows before it decides. The
 * row type drives both directions: its field names check and write the header, and VisitFields
 * walks its fields in step with the cells.
 */
#pragma once
// Builds one table from the text of its CSV file. The header row must name the row type's fields in
// declared order and every cell must parse as its column's type. A file with any fault yields no table
// at all, only the list of its faults (every bad cell, not just the first).
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "master/CsvReader.h"
#include "master/MasterCell.h"
#include "master/MasterLoadError.h"
#include "platform/Result.h"

namespace Velmora::Master {

class MasterTableLoader {
public:
    template <class Table>
    static Result<Table, std::vector<MasterLoadError>> Load(std::string_view text) {
        using Param = typename Table::Param;
        const std::string file(Table::kFileName);
        std::vector<MasterLoadError> errors;

        auto parsed = CsvReader::Parse(text);
        if (!parsed) {
            const CsvError& e = parsed.error();
            errors.push_back({file, e.line, e.column, FieldName<Param>(e.column), e.message});
            return Err{std::move(errors)};
        }
        const std::vector<CsvRecord>& records = parsed.value();
        if (records.empty()) {
            errors.push_back({file, 1, 0, "", "the header row is missing"});
            return Err{std::move(errors)};
        }

        CheckHeader<Param>(file, records.front(), errors);
        if (!errors.empty()) return Err{std::move(errors)};

        Table table;
        // The header record is known to exist here, so the subtraction cannot wrap. A file with a
        // header alone gives an empty table, not an error.
        table.param.reserve(records.size() - 1);
        for (std::size_t r = 1; r < records.size(); ++r) {
            const CsvRecord& record = records[r];
            // Must come before the cells are read: the visitor below indexes them by field without
            // a bound check. The row is skipped, but later rows are still examined.
            if (record.cells.size() != Param::kFieldCount) {
                errors.push_back({file, record.line, 0, "",
                                  fmt::format("{} cells, expected {}", record.cells.size(), Param::kFieldCount)});
                continue;
            }
            Param row;
            std::size_t column = 0;
            row.VisitFields([&](std::string_view name, auto& field) {
                auto cell = MasterCell::Parse(record.cells[column], field);
                if (!cell) {
                    errors.push_back({file, record.line, static_cast<int>(column) + 1, std::string(name),
                                      fmt::format("{} (column type {})", cell.error(), MasterCell::TypeName(field))});
                }
                // Advances after a bad cell too, so that the remaining fields still meet their own
                // cells.
                ++column;
            });
            table.param.push_back(std::move(row));
        }
        if (!errors.empty()) return Err{std::move(errors)};
        return table;
    }

    // The table written back as CSV: the header row, then one record per row.
    template <class Table>
    static std::string Format(const Table& table) {
        using Param = typename Table::Param;
        std::vector<std::string> cells(Param::kFieldNames.begin(), Param::kFieldNames.end());
        std::string out = CsvReader::FormatRecord(cells);
        for (const Param& row : table.param) {
            cells.clear();
            row.VisitFields([&](std::string_view, const auto& field) { cells.push_back(MasterCell::Format(field)); });
            out += CsvReader::FormatRecord(cells);
        }
        return out;
    }

private:
    template <class Param>
    static std::string FieldName(int column) {
        // Columns count from 1 and kFieldNames from 0, so column 1 gives kFieldNames[0]. A column
        // outside the row type gives an empty name, and the parse error can still be reported.
        if (column < 1 || column > static_cast<int>(Param::kFieldCount)) return {};
        return std::string(Param::kFieldNames[static_cast<std::size_t>(column - 1)]);
    }

    // Stops at the first wrong name, since a missing or extra column shifts those after it: for
    // fields a, b, c a header of a, c gives one fault, at column 2 for b.
    template <class Param>
    static void CheckHeader(const std::string& file, const CsvRecord& header, std::vector<MasterLoadError>& errors) {
        const auto& names = Param::kFieldNames;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i >= header.cells.size()) {
                errors.push_back({file, header.line, static_cast<int>(i) + 1, std::string(names[i]),
                                  fmt::format("the header is missing the field '{}'", names[i])});
                return;
            }
            if (header.cells[i] != names[i]) {
                errors.push_back(
                    {file, header.line, static_cast<int>(i) + 1, std::string(names[i]),
                     fmt::format("the header names '{}' where the field '{}' belongs", header.cells[i], names[i])});
                return;
            }
        }
        // Reached when all expected names matched. With 7 cells for 6 fields the fault is placed
        // at column 7, the first surplus one.
        if (header.cells.size() > names.size()) {
            errors.push_back(
                {file, header.line, static_cast<int>(names.size()) + 1, "",
                 fmt::format("the header has {} columns, the row type {} fields", header.cells.size(), names.size())});
        }
    }
};

}  // namespace Velmora::Master
