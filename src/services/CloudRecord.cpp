/*
 * Turns a save into the JSON bodies for the backup server and the server's answers back into
 * checked values. The Encode methods for backups share RecordOf, so a first backup and a
 * replacement carry the same record. The answers to backups and restores go through ParseResponse
 * and the Read helpers, which return an Err with a reason. Nothing here keeps state between calls.
 */
#include "services/CloudRecord.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/Define.h"
#include "services/CloudBackupManager.h"

namespace Velmora {
namespace {

using nlohmann::json;
using Names = CloudBackupManager;

Result<json> ParseResponse(std::string_view response) {
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value to
    // test for. Valid JSON such as [] or 5 is refused too, since the callers look children up by
    // name.
    json parsed = json::parse(response.begin(), response.end(), nullptr, false);
    if (parsed.is_discarded()) return Err{std::string("the answer is not JSON")};
    if (!parsed.is_object()) return Err{std::string("the answer is not a JSON object")};
    return parsed;
}

Result<bool> Exists(const json& response) {
    const auto exists = response.find("exists");
    // The flag must be a real boolean, so an answer like {"error": "X"} becomes an error here and
    // cannot pass for "no such record".
    if (exists == response.end() || !exists->is_boolean()) {
        return Err{std::string("the answer has no \"exists\"")};
    }
    return exists->get<bool>();
}

// The type the transport map gives a child of the read node, if any.
std::string_view MappedType(const json& response, std::string_view child) {
    // The returned view points into response and holds only as long as that object lives. A
    // missing map or entry gives an empty view, which ReadInteger treats as unmarked.
    const auto map = response.find("map");
    if (map == response.end() || !map->is_object()) return {};
    const auto entry = map->find(child);
    if (entry == map->end() || !entry->is_string()) return {};
    return entry->get_ref<const std::string&>();
}

// A 64-bit integer child: a decimal text marked "bigint", or a plain integer number.
Result<int64_t> ReadInteger(const json& response, const json& value, std::string_view child) {
    // nlohmann stores a parsed whole number without a minus sign as unsigned, so -5 is taken here
    // and 5 by the next branch.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto raw = value.get<uint64_t>();
        // 9223372036854775807 passes; one more would not fit the signed type, so it is an error.
        if (raw <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(raw);
        return Err{fmt::format("\"{}\" is out of range", child)};
    }
    if (value.is_string() && MappedType(response, child) == "bigint") {
        const std::string& text = value.get_ref<const std::string&>();
        int64_t parsed = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
        // from_chars stops at the first character it cannot use: "12x" gives 12 with ptr short of
        // end, and is refused. A number too large for 64 bits shows in ec.
        if (ec == std::errc() && ptr == end && !text.empty()) return parsed;
        return Err{fmt::format("\"{}\" is not a 64-bit integer", child)};
    }
    return Err{fmt::format("\"{}\" is not an integer", child)};
}

Result<std::optional<int64_t>> ReadOptionalInteger(const json& response, const json& val, std::string_view child) {
    const auto found = val.find(child);
    // A missing child and a null one both read as empty; only a present value of the wrong kind is
    // an error.
    if (found == val.end() || found->is_null()) return std::optional<int64_t>();
    VELMORA_TRY(const int64_t value, ReadInteger(response, *found, child));
    return std::optional<int64_t>(value);
}

Result<std::optional<std::string>> ReadOptionalText(const json& val, std::string_view child) {
    const auto found = val.find(child);
    if (found == val.end() || found->is_null()) return std::optional<std::string>();
    if (!found->is_string()) return Err{fmt::format("\"{}\" is not a text", child)};
    return std::optional<std::string>(found->get<std::string>());
}

Result<std::string> ReadText(const json& val, std::string_view child) {
    VELMORA_TRY(auto text, ReadOptionalText(val, child));
    if (!text) return Err{fmt::format("the record has no \"{}\"", child)};
    return std::move(*text);
}

}  // namespace

namespace {

// Sets no restore time, which is one reason ParseRecord accepts a record without one. The tick
// count goes out as a text, and ReadInteger takes such a text back only when the answer's map
// marks it "bigint".
json RecordOf(const SaveData& saveData, int64_t backUpTicks) {
    json record = json::object();
    record[Names::DataVersionColumnName] = saveData.DataVersion();
    record[Names::SettingDataColumnName] = saveData.SettingData();
    record[Names::PlayerDataColumnName] = saveData.PlayerData();
    record[Names::BattleCharaOwnListColumnName] = saveData.BattleCharaOwnList();
    record[Names::SupportCharaOwnListColumnName] = saveData.SupportCharaOwnList();
    record[Names::ItemOwnListColumnName] = saveData.ItemOwnList();
    record[Names::AchievedDataListColumnName] = saveData.AchievedDataList();
    record[Names::UnlockedDataListColumnName] = saveData.UnlockedDataList();
    record[Names::SuppressionDataListColumnName] = saveData.SuppressionDataList();
    record[Names::BackUpDateTimeColumnName] = std::to_string(backUpTicks);
    return record;
}

bool IsDigits(const std::string& text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string CloudRecordCodec::EncodeCreate(const SaveData& saveData, int64_t backUpTicks) {
    // The doubled braces make an object: a list of pairs that each start with a text becomes
    // {"record": {...}}, not an array.
    return json{{"record", RecordOf(saveData, backUpTicks)}}.dump();
}

std::string CloudRecordCodec::EncodeReplace(const SaveData& saveData, int64_t backUpTicks) {
    return json{{"userCode", saveData.UserCode()},
                {"password", saveData.Password()},
                {"record", RecordOf(saveData, backUpTicks)}}
        .dump();
}

std::string CloudRecordCodec::EncodeRestore(std::string_view userCode, std::string_view password, int64_t nowTicks) {
    return json{{"userCode", userCode}, {"password", password}, {"now", std::to_string(nowTicks)}}.dump();
}

Result<CloudRecordCodec::Created> CloudRecordCodec::ParseCreated(std::string_view response) {
    VELMORA_TRY(const json parsed, ParseResponse(response));
    Created created;
    VELMORA_TRY(created.userCode, ReadText(parsed, "userCode"));
    VELMORA_TRY(created.password, ReadText(parsed, "password"));
    // The length must match exactly, so a code that lost a leading zero is refused: for a length
    // of 4, "0123" passes and "123" does not.
    if (!IsDigits(created.userCode, CommonLibrary::Define::BACKUP_USERCODE_LENGTH) ||
        !IsDigits(created.password, CommonLibrary::Define::BACKUP_PASSWORD_LENGTH)) {
        return Err{std::string("the server's code or password is not of the game's form")};
    }
    return created;
}

std::string CloudRecordCodec::ParseRefusal(std::string_view response) {
    // An answer that is not JSON gives the same empty text as one without a refusal, because a
    // discarded value is not an object either.
    const json parsed = json::parse(response.begin(), response.end(), nullptr, false);
    if (!parsed.is_object()) return {};
    const auto error = parsed.find("error");
    return error != parsed.end() && error->is_string() ? error->get<std::string>() : std::string();
}

Result<std::optional<CloudRecord>> CloudRecordCodec::ParseRecord(std::string_view response) {
    VELMORA_TRY(const json parsed, ParseResponse(response));
    VELMORA_TRY(const bool exists, Exists(parsed));
    // An absent record is a success holding an empty optional. It is settled before val is looked
    // up, so such an answer needs no val.
    if (!exists) return std::optional<CloudRecord>();
    const auto val = parsed.find("val");
    if (val == parsed.end() || !val->is_object()) return Err{std::string("the record is not an object")};

    CloudRecord record;
    // The whole answer is passed besides val because the type map sits next to val, not inside it.
    // A record without a version counts as version 0.
    VELMORA_TRY(const auto version, ReadOptionalInteger(parsed, *val, Names::DataVersionColumnName));
    record.dataVersion = version.value_or(0);
    VELMORA_TRY(record.settingData, ReadText(*val, Names::SettingDataColumnName));
    VELMORA_TRY(record.playerData, ReadText(*val, Names::PlayerDataColumnName));
    VELMORA_TRY(record.battleCharaOwnList, ReadText(*val, Names::BattleCharaOwnListColumnName));
    VELMORA_TRY(record.supportCharaOwnList, ReadText(*val, Names::SupportCharaOwnListColumnName));
    VELMORA_TRY(record.itemOwnList, ReadText(*val, Names::ItemOwnListColumnName));
    VELMORA_TRY(record.achievedDataList, ReadText(*val, Names::AchievedDataListColumnName));
    VELMORA_TRY(record.unlockedDataList, ReadText(*val, Names::UnlockedDataListColumnName));
    // The texts above are required. This one may be absent, and the empty optional keeps that
    // apart from a text that is present but empty.
    VELMORA_TRY(record.suppressionDataList, ReadOptionalText(*val, Names::SuppressionDataListColumnName));
    VELMORA_TRY(record.backUpDateTime, ReadOptionalInteger(parsed, *val, Names::BackUpDateTimeColumnName));
    VELMORA_TRY(record.restoreDateTime, ReadOptionalInteger(parsed, *val, Names::RestoreDateTimeColumnName));
    return std::optional<CloudRecord>(std::move(record));
}

bool CloudRecordCodec::IsValidUserCode(std::string_view userCode) {
    // Needed because the loop below would accept an empty code. The length is not checked here,
    // unlike in ParseCreated.
    if (userCode.empty()) return false;
    for (const char c : userCode) {
        if (CommonLibrary::Define::BACKUP_USERCODE_PASSWORD_CHARS.find(c) == std::string_view::npos) return false;
    }
    return true;
}

}  // namespace Velmora
