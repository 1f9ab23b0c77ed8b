/*
 * Finds, reads and parses the config file, then takes single typed values out of a table. The
 * readers share one contract: an absent key returns silently, a fitting value is stored in out,
 * and anything else adds a problem and leaves out as it was. Callers therefore put the default
 * into out first.
 */
#include "services/ConfigFile.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Log.h"

namespace Velmora::ConfigFile {

std::filesystem::path DefaultPath() {
    // An empty XDG_CONFIG_HOME counts as unset. With no HOME either, the path starts at the
    // current directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return std::filesystem::path(config) / "velmora" / "config.toml";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config" / "velmora" / "config.toml";
}

toml::table Parse(std::string_view text, std::vector<std::string>& problems) {
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        problems.push_back(fmt::format("line {}: {}", error.source().begin.line, error.description()));
    }
    // One syntax error drops the whole text, including the settings above the faulty line.
    return {};
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty text is valid TOML, so a missing file parses to an empty table without a problem.
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WarnProblems(const std::filesystem::path& file, const std::vector<std::string>& problems) {
    for (const auto& problem : problems) {
        Log::Get("services").warn("{}: {}; the default is used", file.string(), problem);
    }
}

void Read(const toml::table& table, std::string_view tableName, std::string_view key, std::string& out,
          std::vector<std::string>& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return;
    if (const auto* text = node->as_string()) {
        out = text->get();
        return;
    }
    problems.push_back(fmt::format("[{}] {} wants a text", tableName, key));
}

void Read(const toml::table& table, std::string_view tableName, std::string_view key, bool& out,
          std::vector<std::string>& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return;
    if (const auto* flag = node->as_boolean()) {
        out = flag->get();
        return;
    }
    problems.push_back(fmt::format("[{}] {} wants true or false", tableName, key));
}

void Read(const toml::table& table, std::string_view tableName, std::string_view key, int& out, int low, int high,
          std::vector<std::string>& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return;
    // The range is checked on the 64-bit value before the cast, so 4294967297 cannot wrap to 1 and
    // slip through. A floating-point value is not an integer node, so 10.0 is refused.
    if (const auto* number = node->as_integer(); number != nullptr && number->get() >= low && number->get() <= high) {
        out = static_cast<int>(number->get());
        return;
    }
    problems.push_back(fmt::format("[{}] {} wants a whole number from {} to {}", tableName, key, low, high));
}

void ReadNumber(const toml::table& table, std::string_view tableName, std::string_view key, double& out, double min,
                double max, std::vector<std::string>& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return;
    // An integer is a number too ("timeout_seconds = 10").
    const std::optional<double> value = node->is_number() ? node->value<double>() : std::nullopt;
    // Both ends belong to the range: from 0.1 to 600, 600 is taken and 600.5 refused. NaN fails
    // both comparisons, so it never reaches out.
    if (value && *value >= min && *value <= max) {
        out = *value;
        return;
    }
    problems.push_back(fmt::format("[{}] {} wants a number from {} to {}", tableName, key, min, max));
}

void ReadWebAddress(const toml::table& table, std::string_view tableName, std::string_view key, std::string& out,
                    std::vector<std::string>& problems) {
    const toml::node* node = table.get(key);
    if (node == nullptr) return;
    const auto* text = node->as_string();
    // The comparison is case-sensitive, so a scheme in capitals is refused as well.
    if (text != nullptr && (text->get().starts_with("https://") || text->get().starts_with("http://"))) {
        out = text->get();
        return;
    }
    problems.push_back(fmt::format("[{}] {} wants an http(s) address", tableName, key));
}

}  // namespace Velmora::ConfigFile
