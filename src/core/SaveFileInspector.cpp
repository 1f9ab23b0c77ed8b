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

template <class T>
Velmora::Result<std::string> ReadableList(std::string_view text) {
    VELMORA_TRY(const auto list, RecordList::FromJson<T>(text));
    return RecordList::ToJson(list, JsonForm::Readable);
}

using Reader = Velmora::Result<std::string> (*)(std::string_view);

// The eight entries in save order.
const std::vector<std::pair<std::string_view, Reader>>& Entries() {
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
    const PlayerPrefs::Parsed parsed = PlayerPrefs::Deserialize(fileText);
    for (const auto& problem : parsed.problems) {
        if (problem.losesData) problems_.push_back({"file", problem.text});
    }
    for (const auto& [key, reader] : Entries()) {
        const auto entry = std::find_if(parsed.entries.begin(), parsed.entries.end(),
                                        [&](const PlayerPrefs::Entry& e) { return e.key == key; });
        if (entry == parsed.entries.end()) {
            readable_.emplace_back(key, std::string());
            continue;
        }
        auto readable = reader(PlayerPrefs::ValueText(entry->value));
        if (!readable) {
            problems_.push_back({std::string(key), readable.error()});
            readable_.emplace_back(key, std::string());
            continue;
        }
        readable_.emplace_back(key, std::move(readable).value());
    }
}

Velmora::Result<std::string> SaveFileInspector::Dump() const {
    if (!problems_.empty()) {
        return Velmora::Err{fmt::format("{}: {}", problems_.front().entry, problems_.front().why)};
    }
    // ordered_json keeps the members in their stored order.
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const auto& [key, text] : readable_) {
        dump[key] = text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(text);
    }
    return dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace CommonLibrary
