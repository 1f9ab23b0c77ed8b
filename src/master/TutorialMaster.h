#pragma once
// TutorialMaster: one line of the tutorial script; executed in stored order.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_TUTORIAL_MASTER_FIELDS(X) \
    X(std::string, command, Command) \
    X(std::string, parameter1, Parameter1) \
    X(std::string, parameter2, Parameter2)
// clang-format on

VELMORA_MASTER_TABLE(TutorialMaster, VELMORA_TUTORIAL_MASTER_FIELDS);

}  // namespace Velmora::Master
