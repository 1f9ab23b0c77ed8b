/*
 * Checks a save text entry by entry and keeps a readable copy of what parses. The constructor does
 * the work: it splits the text with PlayerPrefs, looks up each key of a fixed table and runs that
 * key's reader, filling problems_ and readable_. Dump only joins those stored results, so it needs
 * no access to the file text.
 */
#include "core/SaveFileInspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/AchievedInfo.h"
#include "core/BattleCharaOwnData.h"
#include "core/ItemOwnData.h"
#include "core/PlayerInfo.h"
#include "core/PlayerPrefs.h"
#include "core/RecordList.h"
#include "core/SettingInfo.h"
#include "core/SupportCharaOwnData.h"
#include "core/SuppressionInfo.h"
#include "core/UnlockedData.h"

namespace CommonLibrary {
namespace {

// Parses the text as a T and writes it again in readable form; a parse error is passed on as the
// result. It shares its signature with ReadableList, so single records and lists fit in one table
// of Reader pointers.
template <class T>
Velmora::Result<std::string> ReadableRecord(std::string_view text) {
    VELMORA_TRY(const T record, T::FromJson(text));
    return record.ToJson(JsonForm::Readable);
}

template <class T>
Velmora::Result<std::string> ReadableList(std::string_view text) {
    VELMORA_TRY(const auto list, RecordList::FromJson<T>(text));
    return RecordList::ToJson(list, JsonForm::Readable);
}

using Reader = Velmora::Result<std::string> (*)(std::string_view);

}  // namespace

std::string SaveFileInspector::TerminalText(std::string_view text) {
    constexpr size_t kMaxLength = 200;
    // A cut that lands on a UTF-8 continuation byte (10xxxxxx) moves back to the start of that
    // character: if a three-byte character begins at byte 199, length goes from 200 to 199 and the
    // character is left out whole.
    size_t length = std::min(text.size(), kMaxLength);
    // Cut between characters, not inside one.
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::string out;
    for (const char c : text.substr(0, length)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (text.size() > kMaxLength) out += "…";
    return out;
}

namespace {

// The eight entries in save order.
const std::vector<std::pair<std::string_view, Reader>>& Entries() {
    // Built on the first call and shared afterwards. The order here becomes the order of readable_
    // and so of the dump.
    static const std::vector<std::pair<std::string_view, Reader>> entries = {
        {Define::PLAYERPREFS_KEY_SETTING, &ReadableRecord<SettingInfo>},
        {Define::PLAYERPREFS_KEY_PLAYERINFO, &ReadableRecord<PlayerInfo>},
        {Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST, &ReadableList<BattleCharaOwnData>},
        {Define::PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST, &ReadableList<SupportCharaOwnData>},
        {Define::PLAYERPREFS_KEY_ITEMOWNLIST, &ReadableList<ItemOwnData>},
        {Define::PLAYERPREFS_KEY_ACHIEVEDLIST, &ReadableList<AchievedInfo>},
        {Define::PLAYERPREFS_KEY_UNLOCKEDLIST, &ReadableList<UnlockedData>},
        {Define::PLAYERPREFS_KEY_SUPPRESSIONLIST, &ReadableList<SuppressionInfo>},
    };
    return entries;
}

}  // namespace

SaveFileInspector::SaveFileInspector(std::string_view fileText) {
    // The game never writes an empty file.
    if (fileText.empty()) problems_.push_back({"file", "the file is empty"});
    const PlayerPrefs::Parsed parsed = PlayerPrefs::Deserialize(fileText);
    for (const auto& problem : parsed.problems) {
        // Format problems that lose no data are left out of the report.
        if (problem.losesData) problems_.push_back({"file", TerminalText(problem.text)});
    }
    for (const auto& [entryKey, entryReader] : Entries()) {
        // Named copies: a lambda may not capture a structured binding before C++20 in every compiler.
        const std::string_view key = entryKey;
        const Reader reader = entryReader;
        const auto entry = std::find_if(parsed.entries.begin(), parsed.entries.end(),
                                        [key](const PlayerPrefs::Entry& e) { return e.key == key; });
        if (entry == parsed.entries.end()) {
            // An empty file is already reported once, so its absent keys are not listed as well.
            if (!fileText.empty()) problems_.push_back({std::string(key), "the entry is missing", true});
            readable_.emplace_back(key, std::string());
            continue;
        }
        auto readable = reader(PlayerPrefs::ValueText(entry->value));
        if (!readable) {
            // The empty text added below keeps one row per key; Dump stops at this problem before
            // it could show the row as null.
            problems_.push_back({std::string(key), TerminalText(readable.error())});
            readable_.emplace_back(key, std::string());
            continue;
        }
        readable_.emplace_back(key, std::move(readable).value());
    }
}

Velmora::Result<std::string> SaveFileInspector::Dump() const {
    for (const Problem& problem : problems_) {
        // Missing entries do not stop the dump, but the first problem of another kind becomes its
        // error, such as "file: the file is empty".
        if (!problem.missing) return Velmora::Err{fmt::format("{}: {}", problem.entry, problem.why)};
    }
    // ordered_json keeps the members in their stored order.
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& [key, text] : readable_) {
        dump[key] = text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(text);
    }
    // Indents by two spaces and leaves non-ASCII text unescaped; the replace handler substitutes
    // invalid UTF-8 where the default one would throw.
    return dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace CommonLibrary
