#pragma once
// What was wrong with a master-data file, and where.
#include <string>

namespace Velmora::Master {

struct MasterLoadError {
    std::string file;   // "BattleCharaMaster.csv"
    int line = 0;       // 1-based; 0 when the whole file is concerned
    int column = 0;     // 1-based; 0 when the whole line is concerned
    std::string field;  // the column's field name, when known
    std::string message;

    // "BattleCharaMaster.csv:12: column 7 (attackUpRate): 'x' is not a float"
    std::string ToString() const;
};

}  // namespace Velmora::Master
