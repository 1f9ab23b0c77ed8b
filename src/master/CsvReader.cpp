#include "master/CsvReader.h"

#include <utf8/checked.h>

#include <algorithm>

namespace Velmora::Master {
namespace {

int LineOfOffset(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

Result<std::vector<CsvRecord>, CsvError> CsvReader::Parse(std::string_view text) {
    // Dropped before parsing, or the mark would become part of the first cell.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // In valid UTF-8 no byte of a multi-byte character equals an ASCII one, so the scan below can
    // compare single bytes with the separators and quotes.
    if (const auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end()) {
        return Err{CsvError{LineOfOffset(text, static_cast<std::size_t>(bad - text.begin())), 0,
                            "the text is not valid UTF-8"}};
    }

    std::vector<CsvRecord> records;
    std::size_t pos = 0;
    int line = 1;
    const std::size_t size = text.size();

    while (pos < size) {
        // Only empty lines remain: they end the file, they are not records.
        if (text.find_first_not_of("\r\n", pos) == std::string_view::npos) break;

        CsvRecord record;
        record.line = line;
        // One pass per field. A comma always leads to another pass, so "a," gives two cells, the
        // second empty.
        while (true) {
            std::string cell;
            const int column = static_cast<int>(record.cells.size()) + 1;
            if (pos < size && text[pos] == '"') {
                // Remembered because line moves on inside a multi-line field, while an unclosed
                // quote is best reported where it opened.
                const int openedOn = line;
                ++pos;
                while (true) {
                    if (pos >= size) {
                        return Err{CsvError{openedOn, column, "a quoted field is not closed"}};
                    }
                    const char c = text[pos];
                    if (c == '"') {
                        // A doubled quote stands for one literal quote; a single one closes the
                        // field. "a""b" reads as a"b.
                        if (pos + 1 < size && text[pos + 1] == '"') {
                            cell.push_back('"');
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    if (c == '\n') ++line;
                    cell.push_back(c);
                    ++pos;
                }
                // Only a separator, a line break or the end of the text may follow the closing
                // quote.
                if (pos < size && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                    return Err{CsvError{line, column, "text follows the closing quote of a field"}};
                }
            } else {
                while (pos < size && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
                    if (text[pos] == '"') {
                        return Err{CsvError{line, column, "a quote inside a field that is not quoted"}};
                    }
                    cell.push_back(text[pos]);
                    ++pos;
                }
            }
            record.cells.push_back(std::move(cell));

            if (pos >= size) break;
            if (text[pos] == ',') {
                ++pos;
                continue;
            }
            // End of the record: CRLF or LF. A lone CR is a line break too.
            if (text[pos] == '\r') ++pos;
            // Taken after an optional CR, so CRLF counts as one line break rather than two.
            if (pos < size && text[pos] == '\n') ++pos;
            ++line;
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string CsvReader::FormatRecord(const std::vector<std::string>& cells) {
    std::string out;
    // A record of one empty cell written bare would be an empty line, which is no record at all.
    if (cells.size() == 1 && cells[0].empty()) return "\"\"\n";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out.push_back(',');
        const std::string& cell = cells[i];
        // A cell starting with a byte-order mark is quoted too: bare at the start of a file, the reader
        // would take the mark for the file's own and drop it.
        if (cell.find_first_of(",\"\r\n") == std::string::npos && !cell.starts_with("\xEF\xBB\xBF")) {
            out += cell;
            continue;
        }
        out.push_back('"');
        for (const char c : cell) {
            if (c == '"') out.push_back('"');
            out.push_back(c);
        }
        out.push_back('"');
    }
    out.push_back('\n');
    return out;
}

}  // namespace Velmora::Master
