#pragma once
// The text form of one master-data cell: int and float in plain decimal, bool as "true"/"false",
// int[] as "3;5" (an empty cell is an empty list), texts as they stand. Parsing is strict: a cell that
// is not exactly of its column's type is an error, never a silently guessed value.
#include <string>
#include <string_view>

#include "master/MasterTable.h"
#include "platform/Result.h"

namespace Velmora::Master {

class MasterCell {
public:
    // On failure the error says what is wrong with the text ("'1.5' is not an int").
    static Result<void> Parse(std::string_view text, int& out);
    static Result<void> Parse(std::string_view text, float& out);
    static Result<void> Parse(std::string_view text, bool& out);
    static Result<void> Parse(std::string_view text, std::string& out);
    static Result<void> Parse(std::string_view text, IntList& out);

    // The form Parse reads back to the same value.
    static std::string Format(int value);
    static std::string Format(float value);
    static std::string Format(bool value);
    static std::string Format(const std::string& value);
    static std::string Format(const IntList& value);

    // "int", "float", "bool", "string", "int[]".
    static std::string_view TypeName(const int&) { return "int"; }
    static std::string_view TypeName(const float&) { return "float"; }
    static std::string_view TypeName(const bool&) { return "bool"; }
    static std::string_view TypeName(const std::string&) { return "string"; }
    static std::string_view TypeName(const IntList&) { return "int[]"; }
};

}  // namespace Velmora::Master
