#pragma once
// Numbers shown with one decimal ("x2.3" on the detail screen), formed as the game's "0.0" format forms
// them: the value taken to seven significant digits (what a float carries), then rounded half away from
// zero, so 2.25 shows as 2.3 and 1.65f (stored as 1.6499999…) as 1.7.
#include <string>

namespace CommonLibrary {

std::string OneDecimalText(double value);

}  // namespace CommonLibrary
