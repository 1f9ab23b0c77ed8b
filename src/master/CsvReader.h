#pragma once
// RFC 4180 records from a UTF-8 text: fields separated by ',', records by CRLF or LF, fields that
// hold ',', '"' or line breaks quoted with '"' and inner quotes doubled. A leading byte-order mark is
// skipped. Empty lines at the end of the text are not records.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace Velmora::Master {

struct CsvRecord {
    int line = 0;  // 1-based line on which the record starts
    std::vector<std::string> cells;
};

struct CsvError {
    int line = 0;
    int column = 0;  // 1-based field number within the record, 0 when not known
    std::string message;
};

class CsvReader {
public:
    static Result<std::vector<CsvRecord>, CsvError> Parse(std::string_view text);

    // Writes one record in the form Parse reads back (quoting only where needed), ending with "\n".
    static std::string FormatRecord(const std::vector<std::string>& cells);
};

}  // namespace Velmora::Master
