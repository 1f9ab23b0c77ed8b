/*
 * Keeps the player's running totals and turns them into display rows and JSON. Totals grow through
 * Add, which holds them at kMaxCount, while the highest level and the strongest hit are kept as
 * maxima. ToJson and FromJson both expand the header's field list, so a field added there is
 * stored and read without a change here; Rows names its fields by hand and needs its own entry.
 * FromJson fills a fresh object and returns it only once the fields have passed their checks, so a
 * bad file gives an error, not half-read figures.
 */
#include "core/Statistics.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace CommonLibrary {
namespace {

using Json = nlohmann::ordered_json;

// An absent name leaves the field at its default. The parser stores a number without a minus sign
// as unsigned, so 5 takes the first range test and -5 the second; 5.0 is a float and is refused as
// not whole.
Velmora::Result<void> ReadField(const Json& object, std::string_view name, Statistics::Count& field) {
    const auto it = object.find(name);
    if (it == object.end()) return {};
    if (!it->is_number_integer()) return Velmora::Err{fmt::format("{}: not a whole number", name)};
    // Unsigned first: a huge value would not fit the signed read.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(Statistics::kMaxCount)
                                 : it->get<int64_t>() < 0) {
        return Velmora::Err{fmt::format("{}: {} is outside 0..{}", name, it->dump(), Statistics::kMaxCount)};
    }
    field = it->get<int64_t>();
    return {};
}

Velmora::Result<void> ReadField(const Json& object, std::string_view name, Statistics::Text& field) {
    const auto it = object.find(name);
    if (it == object.end()) return {};
    if (!it->is_string()) return Velmora::Err{fmt::format("{}: not a text", name)};
    const auto& text = it->get_ref<const std::string&>();
    // The limit counts bytes, not characters: 256 bytes hold 85 characters of three bytes each.
    if (text.size() > Statistics::kMaxTextBytes) {
        return Velmora::Err{fmt::format("{}: longer than {} bytes", name, Statistics::kMaxTextBytes)};
    }
    field = text;
    return {};
}

}  // namespace

// Needs a total within 0..kMaxCount. Comparing the amount with the room left avoids a sum that
// could overflow: with 9 left, adding 20 gives kMaxCount. Zero and negative amounts change
// nothing, so a total never falls.
Statistics::Count Statistics::Add(Count total, int64_t amount) {
    if (amount <= 0) return total;
    return amount >= kMaxCount - total ? kMaxCount : total + amount;
}

void Statistics::CountDefeat(int enemyLv, bool boss) {
    enemiesDefeated = Add(enemiesDefeated, 1);
    if (boss) bossesDefeated = Add(bossesDefeated, 1);
    highestEnemyLv = std::max<Count>(highestEnemyLv, enemyLv);
}

void Statistics::CountHit(int damage, std::string_view charaName) {
    // An equal hit returns here too, so the first one keeps its name; the start value of 0 also
    // shuts out hits of no damage.
    if (damage <= strongestHit) return;
    strongestHit = damage;
    // Cut between characters, should a name ever be longer than a file may hold.
    size_t length = std::min(charaName.size(), kMaxTextBytes);
    // charaName[length] is the first byte dropped. While it is a UTF-8 continuation byte the cut
    // lies inside a character, so it moves back: 100 three-byte characters are 300 bytes, and the
    // cut goes from 256 to 255, after 85 whole ones.
    if (length < charaName.size()) {
        while (length > 0 && (static_cast<unsigned char>(charaName[length]) & 0xc0) == 0x80) --length;
    }
    strongestHitCharaName = std::string(charaName.substr(0, length));
}

void Statistics::CountSkill() { skillsUsed = Add(skillsUsed, 1); }

void Statistics::CountEarned(int exp, int gold, int crystals) {
    expEarned = Add(expEarned, exp);
    goldEarned = Add(goldEarned, gold);
    crystalsEarned = Add(crystalsEarned, crystals);
}

void Statistics::CountSummons(int count) { summonsMade = Add(summonsMade, count); }

void Statistics::CountExpeditionFinished() { expeditionsFinished = Add(expeditionsFinished, 1); }

void Statistics::CountSuppressionWin() { suppressionWins = Add(suppressionWins, 1); }

// The day is checked even when seconds is 0, so a call with less than a whole second to add still
// counts a new day.
void Statistics::CountPlay(Count seconds, Count day) {
    playSeconds = Add(playSeconds, seconds);
    // Only a later day counts: a clock set back to a day already played does not count it twice.
    if (day > lastPlayedDay) {
        daysPlayed = Add(daysPlayed, 1);
        lastPlayedDay = std::min(day, kMaxCount);
    }
}

std::string Statistics::Grouped(Count value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567 that
        // is before index 1 (6 left) and index 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Statistics::PlayTimeText(Count seconds) {
    // Spare seconds are dropped, not rounded: 45296 seconds are 754 minutes, shown as 12時間34分.
    const Count minutes = seconds / 60;
    if (minutes < 60) return fmt::format("{}分", minutes);
    return fmt::format("{}時間{}分", Grouped(minutes / 60), minutes % 60);
}

// lastPlayedDay has no row, as it only serves CountPlay. The name of who dealt the strongest hit
// joins that row's value, and the brackets are left out while there is none.
std::vector<Statistics::Row> Statistics::Rows() const {
    const std::string hit = strongestHitCharaName.empty()
                                ? Grouped(strongestHit)
                                : fmt::format("{}（{}）", Grouped(strongestHit), strongestHitCharaName);
    return {
        {"バトル", "enemiesDefeated", "倒した敵", fmt::format("{} 体", Grouped(enemiesDefeated))},
        {"バトル", "bossesDefeated", "倒したボス", fmt::format("{} 体", Grouped(bossesDefeated))},
        {"バトル", "highestEnemyLv", "倒した敵の最高レベル", fmt::format("Lv {}", Grouped(highestEnemyLv))},
        {"バトル", "strongestHit", "最大ダメージ", hit},
        {"バトル", "skillsUsed", "スキルを使った回数", fmt::format("{} 回", Grouped(skillsUsed))},
        {"獲得", "expEarned", "獲得した経験値", Grouped(expEarned)},
        {"獲得", "goldEarned", "獲得したゴールド", Grouped(goldEarned)},
        {"獲得", "crystalsEarned", "獲得した幻想結晶", Grouped(crystalsEarned)},
        {"冒険", "summonsMade", "召喚した回数", fmt::format("{} 回", Grouped(summonsMade))},
        {"冒険", "expeditionsFinished", "終えた探索", fmt::format("{} 回", Grouped(expeditionsFinished))},
        {"冒険", "suppressionWins", "討伐の勝利", fmt::format("{} 回", Grouped(suppressionWins))},
        {"プレイ", "daysPlayed", "遊んだ日数", fmt::format("{} 日", Grouped(daysPlayed))},
        {"プレイ", "playSeconds", "プレイ時間", PlayTimeText(playSeconds)},
    };
}

std::string Statistics::ToJson() const {
    Json j;
    j["version"] = kVersion;
#define VELMORA_STATISTICS_WRITE_(kind, field, Name) j[#field] = field;
    VELMORA_STATISTICS_FIELDS(VELMORA_STATISTICS_WRITE_)
#undef VELMORA_STATISTICS_WRITE_
    // Names come from the tables and whole files, so they are UTF-8; should one not be, its bytes are
    // replaced rather than thrown over.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

Velmora::Result<Statistics> Statistics::FromJson(std::string_view text) {
    // The last argument turns exceptions off: text that is not JSON comes back as a discarded
    // value, which the next line tests.
    const Json object = Json::parse(text, nullptr, false);
    if (object.is_discarded()) return Velmora::Err{std::string("not JSON")};
    if (!object.is_object()) return Velmora::Err{std::string("not a JSON object")};
    const auto version = object.find("version");
    if (version == object.end() || !version->is_number_integer() || version->get<int64_t>() < 1) {
        return Velmora::Err{std::string("version: missing or not a version")};
    }
    // A later game may add fields; it keeps those of this one as they are.
    if (version->get<int64_t>() > kVersion) {
        return Velmora::Err{fmt::format("version {} is newer than this game's ({})", version->dump(), kVersion)};
    }
    Statistics statistics;
// The type of the member picks the ReadField overload, so a Count must be a number and a Text a
// string.
#define VELMORA_STATISTICS_READ_(kind, field, Name) VELMORA_TRY_VOID(ReadField(object, #field, statistics.field));
    VELMORA_STATISTICS_FIELDS(VELMORA_STATISTICS_READ_)
#undef VELMORA_STATISTICS_READ_
    return statistics;
}

}  // namespace CommonLibrary
