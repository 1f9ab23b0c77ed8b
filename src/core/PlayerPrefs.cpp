/*
 * Keeps the save as a list of typed entries in memory, read from one text file on first use and
 * written back whole by Flush. Lookups go through Find, which runs Start, so the file is loaded
 * before a key is searched. entries_ holds the order of the file and index_ maps a key to its
 * position there, so the two must change together. Data that cannot be read sets unreadable_, and
 * Flush then moves the old file aside before it writes a new one. Reload drops all of this state,
 * and the next use loads again.
 */
#include "core/PlayerPrefs.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <type_traits>

#include "core/SaveFileInspector.h"
#include "platform/FloatChars.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace CommonLibrary {
namespace {

// These can't occur inside an escaped key or value: a text "a ; b" is saved as "a \; b", where the
// backslash stands between the space and the semicolon.
constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

// Scans left to right and goes on in the input behind each match, so inserted text is not searched
// again: four backslashes halved give two, not one. `from` must not be empty, or the search would
// stay at the same place.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Splits at every `separator`; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    // The pieces are views into `text`, which has to outlive them.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator. An empty text therefore gives one empty piece, not an
    // empty list.
    pieces.push_back(text.substr(start));
    return pieces;
}

// Reads the whole text as one number, or gives nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes no leading plus sign, so "+5" is read from the 5 on.
    if (begin != end && *begin == '+') ++begin;
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
        result = Velmora::FloatFromChars(begin, end, value);
    } else {
        result = std::from_chars(begin, end, value);
    }
    // Refuses a number out of range (2147483648 as int32_t), trailing characters ("12x") and a
    // text with no digits (empty, or a lone "+").
    if (result.ec != std::errc() || result.ptr != end || begin == end) return std::nullopt;
    return value;
}

// Ignores letter case, since ValueText writes "True" and "False".
std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

// The value of `text` read as `typeName`; nothing for an unknown type or a text that does not convert.
std::optional<PlayerPrefs::Value> Convert(std::string_view text, std::string_view typeName) {
    // A string takes any text, so a failed conversion can come only from the other types, which
    // fall through to the end.
    if (typeName == "System.String") return PlayerPrefs::Value(std::string(text));
    if (typeName == "System.Int32") {
        if (auto v = ParseNumber<int32_t>(text)) return PlayerPrefs::Value(*v);
    } else if (typeName == "System.Boolean") {
        if (auto v = ParseBool(text)) return PlayerPrefs::Value(*v);
    } else if (typeName == "System.Single") {
        if (auto v = ParseNumber<float>(text)) return PlayerPrefs::Value(*v);
    } else if (typeName == "System.Int64") {
        if (auto v = ParseNumber<int64_t>(text)) return PlayerPrefs::Value(*v);
    }
    return std::nullopt;
}

// Lets Deserialize tell a bad value from an unknown type. The names have to match those in
// Convert: a type added only there would have its bad values reported as unsupported.
bool IsKnownType(std::string_view typeName) {
    return typeName == "System.String" || typeName == "System.Int32" || typeName == "System.Boolean" ||
           typeName == "System.Single" || typeName == "System.Int64";
}

spdlog::logger& Logger() { return Velmora::Log::Get("core"); }

// Appends `text` with a backslash before each backslash, ';' and ':', straight into the file's text
// (the saved lists are long texts, written on every save).
void AppendEscaped(std::string& out, std::string_view text) {
    // The runs between characters to escape go in whole: appending a save's text a character at a time
    // was most of writing it.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\' && c != ';' && c != ':') continue;
        out.append(text.data() + run, i - run);
        out += '\\';
        out += c;
        // The next run starts behind the escaped character. For "a;b" the loop appends "a" and
        // "\;", and the append after it adds "b".
        run = i + 1;
    }
    out.append(text.data() + run, text.size() - run);
}

}  // namespace

std::string PlayerPrefs::Escape(std::string_view text) {
    // One pass gives the same text as the three replacements in turn.
    std::string out;
    // An eighth more leaves room for some backslashes; a text with more of them just grows the
    // string.
    out.reserve(text.size() + text.size() / 8);
    AppendEscaped(out, text);
    return out;
}

// The characters \; are saved as \\\; and come back in steps: the first pass leaves \\; and the
// last one \; again.
std::string PlayerPrefs::Unescape(std::string_view text) {
    std::string out = ReplaceAll(std::string(text), "\\;", ";");
    out = ReplaceAll(std::move(out), "\\:", ":");
    return ReplaceAll(std::move(out), "\\\\", "\\");
}

// The cases follow the order of the alternatives in Value, with the string at 0. Reordering the
// variant without changing this switch and the one in ValueText would save wrong type names.
std::string PlayerPrefs::TypeName(const Value& value) {
    switch (value.index()) {
        case 1:
            return "System.Int32";
        case 2:
            return "System.Boolean";
        case 3:
            return "System.Single";
        case 4:
            return "System.Int64";
        default:
            return "System.String";
    }
}

std::string PlayerPrefs::ValueText(const Value& value) {
    switch (value.index()) {
        case 1:
            return fmt::format("{}", std::get<int32_t>(value));
        case 2:
            return std::get<bool>(value) ? "True" : "False";
        case 3:
            // fmt writes the shortest digits that read back to the same float.
            return fmt::format("{}", std::get<float>(value));
        case 4:
            return fmt::format("{}", std::get<int64_t>(value));
        default:
            return std::get<std::string>(value);
    }
}

std::string PlayerPrefs::Serialize(const std::vector<Entry>& entries) {
    std::string out;
    size_t size = 0;
    for (const auto& entry : entries) {
        // A rough size only: the 32 bytes cover the separators, the type name and a short number.
        // A low guess costs a reallocation, not correctness.
        size += entry.key.size() + 32;
        if (entry.value.index() == 0) size += std::get<std::string>(entry.value).size() * 9 / 8;
    }
    out.reserve(size);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += kEntrySeparator;
        AppendEscaped(out, entries[i].key);
        out += kPartSeparator;
        // Strings are escaped straight from the entry, which spares the copy that ValueText would
        // make of a long text.
        if (const auto* text = std::get_if<std::string>(&entries[i].value)) {
            AppendEscaped(out, *text);
        } else {
            AppendEscaped(out, ValueText(entries[i].value));
        }
        out += kPartSeparator;
        out += TypeName(entries[i].value);
    }
    return out;
}

PlayerPrefs::Parsed PlayerPrefs::Deserialize(std::string_view text) {
    Parsed parsed;
    // Takes off one line end, "\n" or "\r\n". Left in place it would become part of the last type
    // name, and that entry would count as an unsupported type.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    for (const std::string_view piece : Split(text, kEntrySeparator)) {
        if (piece.empty()) continue;
        const std::vector<std::string_view> parts = Split(piece, kPartSeparator);
        if (parts.size() < 3) {
            parsed.problems.push_back(
                {true, true,
                 fmt::format("a part of the file is not a record (name : value : type): \"{}\"",
                             SaveFileInspector::TerminalText(piece.substr(0, 40)))});
            continue;
        }
        // Extra parts give only a warning; the entry is still read from the first three.
        if (parts.size() > 3) {
            parsed.problems.push_back(
                {false, false,
                 fmt::format("PlayerPrefs::Deserialize() parameterContent has {} elements", parts.size())});
        }
        // Unescaping has to follow the splitting. Done first, it would turn "\;" inside a value
        // into ";" and could create a separator there.
        std::string key = Unescape(parts[0]);
        const std::string valueText = Unescape(parts[1]);
        std::optional<Value> value = Convert(valueText, parts[2]);
        if (!value) {
            if (IsKnownType(parts[2])) {
                parsed.problems.push_back(
                    {true, true,
                     fmt::format("PlayerPrefs::Deserialize() {} value of {} does not convert", parts[2], key)});
            } else {
                parsed.problems.push_back({true, true, fmt::format("Unsupported type: {}", parts[2])});
            }
            // The key stays in the list with an empty string. The problem added above has
            // losesData set, which is what makes Start mark the file unreadable.
            value = Value(std::string());
        }
        // A repeated key keeps its first place and its last value, as adding to the table would.
        auto existing =
            std::find_if(parsed.entries.begin(), parsed.entries.end(), [&](const Entry& e) { return e.key == key; });
        if (existing != parsed.entries.end()) {
            existing->value = std::move(*value);
        } else {
            parsed.entries.push_back({std::move(key), std::move(*value)});
        }
    }
    return parsed;
}

void PlayerPrefs::Start() {
    if (started_) return;
    // Set before the read, so a failed load is not tried again on each access; only Reload allows
    // another.
    started_ = true;
    auto text = directory_.Read(kFileName);
    if (!text) {
        // A failed read does not tell whether a file is there, so that is asked separately.
        fileFound_ = directory_.Exists(kFileName);
        MarkUnreadable(text.error());
        return;
    }
    // No error and no text means there is no file: the store starts empty and is not marked
    // unreadable.
    if (!text->has_value()) return;
    fileFound_ = true;
    // The game never writes an empty file: one is what is left of a save that went wrong.
    if ((*text)->empty()) {
        MarkUnreadable("the file is empty");
        return;
    }
    Parsed parsed = Deserialize(**text);
    for (const Problem& problem : parsed.problems) {
        if (problem.isError) {
            Logger().error("{}", problem.text);
        } else {
            Logger().warn("{}", problem.text);
        }
        if (problem.losesData) MarkUnreadable(problem.text);
    }
    entries_ = std::move(parsed.entries);
    // Deserialize has merged repeated keys, so each emplace adds a new key.
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

// The pointer goes into entries_ and is good only until an entry is added or removed.
PlayerPrefs::Entry* PlayerPrefs::Find(std::string_view key) {
    Start();
    const auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

// Gives an entry of any type as text: an int32_t 5 as "5", a bool as "True" or "False".
std::optional<std::string> PlayerPrefs::GetString(std::string_view key) {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    return ValueText(entry->value);
}

void PlayerPrefs::SetString(std::string_view key, std::string value) {
    changed_ = true;
    if (Entry* entry = Find(key)) {
        // The entry becomes a string even if it was loaded as another type.
        entry->value = std::move(value);
        return;
    }
    // Must come before the push_back: with three entries the new one gets index 3, which is the
    // size before it is added.
    index_.emplace(std::string(key), entries_.size());
    entries_.push_back({std::string(key), std::move(value)});
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves changed_ alone, so it does not cause a write.
    if (Find(key) == nullptr) return;
    std::erase_if(entries_, [key](const Entry& entry) { return entry.key == key; });
    index_.clear();
    // Entries behind the removed one have moved down by one, so their positions are numbered anew.
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
    changed_ = true;
}

void PlayerPrefs::DeleteAll() {
    // Loads first; otherwise the next access would read the file and bring the deleted entries
    // back.
    Start();
    entries_.clear();
    index_.clear();
    changed_ = true;
}

const std::vector<PlayerPrefs::Entry>& PlayerPrefs::Entries() {
    Start();
    return entries_;
}

// Changes not yet flushed are lost. Clearing keptAside_ matters too: with an old path left there,
// Flush would overwrite a newly unreadable file without keeping it.
void PlayerPrefs::Reload() {
    started_ = false;
    changed_ = false;
    unreadable_ = false;
    fileFound_ = false;
    unreadableReason_.clear();
    keptAside_.clear();
    entries_.clear();
    index_.clear();
}

// Logs and stores the first reason only. It does not set changed_, so marking alone does not make
// Flush write.
void PlayerPrefs::MarkUnreadable(std::string_view why) {
    if (!unreadable_) {
        Logger().error("the save file {} could not be read in full: {}", directory_.PathOf(kFileName).string(), why);
        unreadableReason_ = std::string(why);
    }
    unreadable_ = true;
}

// Tells what was found at loading; a later Flush does not change the answer.
bool PlayerPrefs::FileFound() {
    Start();
    return fileFound_;
}

Velmora::Result<std::filesystem::path> PlayerPrefs::KeepUnreadableAside() {
    Start();
    // A file read in full gives an empty path, and a repeated call gives the earlier path without
    // a second rename.
    if (!unreadable_ || !keptAside_.empty()) return keptAside_;
    if (!directory_.Exists(kFileName)) return keptAside_;
    const auto suffix = fmt::format("unreadable-{}", Velmora::Runtime::Current().Now().Ticks());
    auto kept = directory_.KeepAside(kFileName, suffix);
    if (!kept) {
        Logger().error("the unreadable save file stays where it is: {}", kept.error());
        return Velmora::Err{kept.error()};
    }
    Logger().warn("the unreadable save file was kept aside as {}", kept->string());
    keptAside_ = *kept;
    return keptAside_;
}

Velmora::Result<void> PlayerPrefs::Flush() {
    Start();
    if (!changed_) return {};
    if (unreadable_ && keptAside_.empty()) {
        // Writing now would destroy what could not be read; try again at the next save.
        if (auto kept = KeepUnreadableAside(); !kept) return Velmora::Err{kept.error()};
    }
    auto written = directory_.WriteAtomic(kFileName, Serialize(entries_));
    if (!written) {
        Logger().error("the save file was not written: {}", written.error());
        return written;
    }
    // changed_ stays set, so later calls write the whole file again until Reload clears it.
    return {};
}

}  // namespace CommonLibrary
