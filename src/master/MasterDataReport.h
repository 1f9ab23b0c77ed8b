#pragma once
// A readable summary of the master data for the people who write it: row counts per table, the
// ladder with its bosses, the enemy-level and cost bands, the summoning odds per character and the
// achievement chains.
#include <string>

#include "master/MasterTables.h"

namespace Velmora::Master {

class MasterDataReport {
public:
    static std::string Write(const MasterTables& tables);
};

}  // namespace Velmora::Master
