/*
 * Formats a load error as one line, leaving out the line, column or field when it is not known.
 */
#include "master/MasterLoadError.h"

#include <fmt/format.h>

namespace Velmora::Master {

std::string MasterLoadError::ToString() const {
    std::string out = file;
    if (line > 0) out += fmt::format(":{}", line);
    out += ": ";
    if (column > 0) {
        out += field.empty() ? fmt::format("column {}: ", column) : fmt::format("column {} ({}): ", column, field);
    }
    out += message;
    return out;
}

}  // namespace Velmora::Master
