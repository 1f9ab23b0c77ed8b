#pragma once
// The machine's config.toml ($XDG_CONFIG_HOME/velmora/config.toml): one reader for every table of it
// ([cloud], [store], [ads], [web], [content]). Each settings record reads its own table from the parsed file over its
// defaults; a missing file is an empty one, a broken one an empty one and a problem.
#include <toml++/toml.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::ConfigFile {

// $XDG_CONFIG_HOME/velmora/config.toml, or ~/.config/velmora/config.toml.
std::filesystem::path DefaultPath();
// The parsed text; a syntax error is appended to `problems` and gives an empty table.
toml::table Parse(std::string_view text, std::vector<std::string>& problems);
// The file's text, empty when it does not exist or cannot be read.
std::string ReadText(const std::filesystem::path& file);
// Logs each problem of `file` as a warning of the services log.
void WarnProblems(const std::filesystem::path& file, const std::vector<std::string>& problems);

// A text or flag setting of `table`; a value of another type is a problem and leaves `out` alone.
void Read(const toml::table& table, std::string_view tableName, std::string_view key, std::string& out,
          std::vector<std::string>& problems);
void Read(const toml::table& table, std::string_view tableName, std::string_view key, bool& out,
          std::vector<std::string>& problems);
// A whole number of `table` from `low` to `high`; anything else is a problem and leaves `out` alone.
void Read(const toml::table& table, std::string_view tableName, std::string_view key, int& out, int low, int high,
          std::vector<std::string>& problems);
// A number setting of `table` within [min, max]; another type, a value outside (infinity and NaN
// included) is a problem naming the range and leaves `out` alone.
void ReadNumber(const toml::table& table, std::string_view tableName, std::string_view key, double& out, double min,
                double max, std::vector<std::string>& problems);
// A web page of `table` for the system browser: only an http(s) address is taken, never a file or a
// program to open; anything else is a problem and leaves `out` alone.
void ReadWebAddress(const toml::table& table, std::string_view tableName, std::string_view key, std::string& out,
                    std::vector<std::string>& problems);

}  // namespace Velmora::ConfigFile
