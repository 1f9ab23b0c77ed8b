#pragma once
// Everything the game needs the master data to hold, checked across all tables: every id a row names
// exists in its table, the ladder runs 1..N, the level and cost bands cover every level the game can
// reach, every protection track has its ten levels, the pools the game draws from are not empty, the
// fixed ids the rules name exist, and every value coded as an enumeration is one of its members.
#include <string>
#include <vector>

#include "master/MasterTables.h"

namespace Velmora::Master {

class MasterDataChecker {
public:
    // One readable line per problem; empty when the data is sound.
    static std::vector<std::string> Check(const MasterTables& tables);
};

}  // namespace Velmora::Master
