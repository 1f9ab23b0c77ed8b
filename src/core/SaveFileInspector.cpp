/*
 * Does all its work in the constructor: the file text is split into entries, and each known key is
 * looked up and run through a function that parses the stored text into its record type and writes
 * it back in readable form. Failures collect in problems_, while readable_ gets one slot per key
 * whether or not the entry was there. Dump only assembles those slots, and refuses as soon as a
 * problem other than a missing entry was recorded.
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

template <class T>
Velmora::Result<std::string> ReadableRecord(std::string_view text) {
    VELMORA_TRY(const T record, T::FromJson(text));
    return record.ToJson(JsonForm::Readable);
}

// One element that fails to parse fails the whole list. A wrapper without "target" still gives
// non-empty text, so an empty list stays distinct from an absent entry.
template <class T>
Velmora::Result<std::string> ReadableList(std::string_view text) {
    VELMORA_TRY(const auto list, RecordList::FromJson<T>(text));
    return RecordList::ToJson(list, JsonForm::Readable);
}

using Reader = Velmora::Result<std::string> (*)(std::string_view);

}  // namespace

std::string SaveFileInspector::TerminalText(std::string_view text) {
    constexpr size_t kMaxLength = 200;
    std::string out;
    size_t at = 0;
    while (at < text.size() && at < kMaxLength) {
        // Unsigned, because a negative char would pass the < 0x80 test below as ASCII.
        const auto byte = static_cast<unsigned char>(text[at]);
        // A whole UTF-8 character passes; anything else is shown by its value.
        const size_t length = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 0;
        // The size test comes first so that the loop below cannot read past the end of a character
        // cut short.
        bool whole = length > 0 && at + length <= text.size() && (length > 1 || (byte >= 0x20 && byte != 0x7f));
        for (size_t i = 1; whole && i < length; ++i) whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
        if (whole) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            // Only one byte is consumed, so reading picks up again at the very next one: E2 82 41
            // comes out as \xe2\x82A.
            out += fmt::format("\\x{:02x}", byte);
            ++at;
        }
    }
    // The limit counts input bytes: a text of exactly 200 gets no ellipsis, and escapes can make
    // the output longer than 200.
    if (at < text.size()) out += "…";
    return out;
}

// For an unknown key the result views the caller's own text and lives no longer than it.
std::string_view SaveFileInspector::EntryTitle(std::string_view key) {
    if (key == Define::PLAYERPREFS_KEY_SETTING) return "the settings";
    if (key == Define::PLAYERPREFS_KEY_PLAYERINFO) return "the player's progress";
    if (key == Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST) return "the battle characters";
    if (key == Define::PLAYERPREFS_KEY_SUPPORTCHARAOWNLIST) return "the support characters";
    if (key == Define::PLAYERPREFS_KEY_ITEMOWNLIST) return "the items";
    if (key == Define::PLAYERPREFS_KEY_ACHIEVEDLIST) return "the achievements";
    if (key == Define::PLAYERPREFS_KEY_UNLOCKEDLIST) return "the unlocked music";
    if (key == Define::PLAYERPREFS_KEY_SUPPRESSIONLIST) return "the suppression bosses";
    return key;
}

std::string SaveFileInspector::Problem::Where() const {
    if (entry == "file") return "the file";
    const std::string_view title = EntryTitle(entry);
    return title == entry ? entry : fmt::format("{} ({})", title, entry);
}

namespace {

// The eight entries in save order.
const std::vector<std::pair<std::string_view, Reader>>& Entries() {
    // This order is also the order of readable_, of the record problems and of the dump's members.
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
    // Nothing in it reads as a record: one line says so, instead of one per record it lacks.
    const bool noRecordAtAll = !fileText.empty() && parsed.entries.empty();
    if (noRecordAtAll) {
        // The cut at 32 bytes may split a character; TerminalText then shows its leftover bytes as
        // escapes.
        problems_.push_back({"file", fmt::format("is not a Velmora save: it begins \"{}\"",
                                                 TerminalText(fileText.substr(0, 32)))});
    }
    for (const auto& problem : parsed.problems) {
        if (problem.losesData && !noRecordAtAll) problems_.push_back({"file", TerminalText(problem.text)});
    }
    for (const auto& [entryKey, entryReader] : Entries()) {
        // Named copies: a lambda may not capture a structured binding before C++20 in every compiler.
        const std::string_view key = entryKey;
        const Reader reader = entryReader;
        const auto entry = std::find_if(parsed.entries.begin(), parsed.entries.end(),
                                        [key](const PlayerPrefs::Entry& e) { return e.key == key; });
        if (entry == parsed.entries.end()) {
            // Marked missing, so Dump still succeeds and shows null. For an empty or unrecognised
            // file the "file" problem already stands, and that one does stop Dump.
            if (!fileText.empty() && !noRecordAtAll) problems_.push_back({std::string(key), "the entry is missing", true});
            readable_.emplace_back(key, std::string());
            continue;
        }
        auto readable = reader(PlayerPrefs::ValueText(entry->value));
        if (!readable) {
            problems_.push_back({std::string(key), TerminalText(readable.error())});
            readable_.emplace_back(key, std::string());
            continue;
        }
        readable_.emplace_back(key, std::move(readable).value());
    }
}

Velmora::Result<std::string> SaveFileInspector::Dump() const {
    for (const Problem& problem : problems_) {
        // File problems were added first, so they are reported ahead of any record's.
        if (!problem.missing) return Velmora::Err{fmt::format("{}: {}", problem.entry, problem.why)};
    }
    // ordered_json keeps the members in their stored order.
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& [key, text] : readable_) {
        dump[key] = text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(text);
    }
    // Non-ASCII text is written as it is, and invalid UTF-8 is replaced instead of making dump
    // throw.
    return dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace CommonLibrary
