/*
 * Decides whether a pasted code may replace a save and finds file names for the saves set aside.
 * Check runs the stages in order: decoding, inspecting the records, testing the battle characters
 * and removing the backup identity. The first failure ends it with a kind for the player, which
 * Message turns into text, and a reason for the log. Nothing here writes to the disk; the callers
 * do that with the returned text and name.
 */
#include "services/SaveImport.h"

#include <fmt/format.h>

#include "core/BattleCharaCheck.h"
#include "core/Define.h"
#include "core/PlayerInfo.h"
#include "core/PlayerPrefs.h"
#include "core/RecordList.h"
#include "core/SaveFileInspector.h"
#include "services/SaveCode.h"

namespace Velmora {

Result<std::string, SaveImport::Refused> SaveImport::Check(std::string_view code) {
    // These are the same four characters Decode skips. Without this test blank text would fail
    // there with "the code is empty", match neither phrase below and be reported as Damaged.
    if (code.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Err{Refused{Refusal::Empty, "the code is empty"}};
    }
    auto save = SaveCode::Decode(code);
    if (!save) {
        const std::string& why = save.error();
        // SaveCode's reasons name what failed; the player is told which of three kinds it was.
        const Refusal kind = why.find("newer") != std::string::npos                     ? Refusal::NewerVersion
                             : why.find("not a Velmora save code") != std::string::npos ? Refusal::NotACode
                                                                                        : Refusal::Damaged;
        return Err{Refused{kind, why}};
    }
    // Decoding only proves that the bytes arrived unchanged; whether they form a readable save is
    // tested from here on. Only the first problem is reported.
    const CommonLibrary::SaveFileInspector inspector(*save);
    if (!inspector.Problems().empty()) {
        const auto& problem = inspector.Problems().front();
        return Err{Refused{Refusal::SaveDoesNotRead,
                           fmt::format("the save in the code does not read ({}: {})", problem.Where(), problem.why)}};
    }
    if (auto fights = CheckBattleCharasOf(*save); !fights) {
        return Err{Refused{Refusal::SaveDoesNotRead,
                           fmt::format("the save in the code cannot be played ({})", fights.error())}};
    }
    // Done last, so the text returned is the stripped one. Export strips too, but a code may come
    // from elsewhere.
    auto anonymous = WithoutBackupIdentity(*save);
    if (!anonymous) return Err{Refused{Refusal::SaveDoesNotRead, anonymous.error()}};
    return std::move(anonymous).value();
}

Result<void> SaveImport::CheckBattleCharasOf(std::string_view saveText) {
    using CommonLibrary::Define;
    // The two pointers below point into parsed, so it has to live until both records are read.
    const auto parsed = CommonLibrary::PlayerPrefs::Deserialize(saveText);
    const std::string* player = nullptr;
    const std::string* charas = nullptr;
    for (const auto& entry : parsed.entries) {
        // get_if gives null for a value that is not a string, so a record of the wrong type ends
        // in the same error as a missing one. If a key occurs twice, the later entry counts.
        if (entry.key == Define::PLAYERPREFS_KEY_PLAYERINFO) player = std::get_if<std::string>(&entry.value);
        if (entry.key == Define::PLAYERPREFS_KEY_BATTLECHARAOWNLIST) charas = std::get_if<std::string>(&entry.value);
    }
    if (player == nullptr || charas == nullptr) return Err{std::string("no player record or no battle characters")};
    auto playerInfo = CommonLibrary::PlayerInfo::FromJson(*player);
    if (!playerInfo) return Err{fmt::format("PlayerData: {}", playerInfo.error())};
    auto owned = CommonLibrary::RecordList::FromJson<CommonLibrary::BattleCharaOwnData>(*charas);
    if (!owned) return Err{fmt::format("BattleCharaOwnList: {}", owned.error())};
    return CommonLibrary::CheckBattleCharas(*playerInfo, *owned);
}

// Rewrites the text only when there is something to remove. A save without a player record, or
// with both fields empty, comes back unchanged byte for byte, while a player record that does not
// read is an error, since its identity could not be removed.
Result<std::string> SaveImport::WithoutBackupIdentity(std::string_view saveText) {
    auto parsed = CommonLibrary::PlayerPrefs::Deserialize(saveText);
    for (auto& entry : parsed.entries) {
        if (entry.key != CommonLibrary::Define::PLAYERPREFS_KEY_PLAYERINFO) continue;
        auto* text = std::get_if<std::string>(&entry.value);
        if (text == nullptr) return Err{std::string("the player record is not a text")};
        auto player = CommonLibrary::PlayerInfo::FromJson(*text);
        if (!player) return Err{fmt::format("the player record does not read: {}", player.error())};
        if (player->BackUpUserCode().empty() && player->BackUpPassword().empty()) return std::string(saveText);
        player->SetBackUpUserCode("");
        player->SetBackUpPassword("");
        *text = player->ToJson();
        // Returns from inside the loop, so only the first player record is handled.
        return CommonLibrary::PlayerPrefs::Serialize(parsed.entries);
    }
    return std::string(saveText);
}

std::string SaveImport::Message(Refusal kind) {
    switch (kind) {
        case Refusal::Empty:
            return "クリップボードにセーブコードがありません。\n書き出したコードをコピーしてから\nもう一度お試しくださ"
                   "い。";
        case Refusal::NotACode:
            return "クリップボードの内容はセーブコードではありません。\n書き出したコードをそのままコピーしてください。";
        case Refusal::NewerVersion:
            return "新しいバージョンのゲームで書き出されたコードです。\nゲームを更新してから読み込んでください。";
        case Refusal::Damaged:
            return "セーブコードが途中で切れているか、壊れています。\nコードの全体をコピーしたか確かめてください。";
        case Refusal::SaveDoesNotRead:
            return "セーブコードの中のデータを読み込めませんでした。\n今のデータはそのまま残っています。";
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new Refusal has no message.
    return {};
}

std::string SaveImport::BeforeImportName(const DataDirectory& data, DateTime now) {
    return AsideName(data, "import", now);
}

std::string SaveImport::AsideName(const DataDirectory& data, std::string_view what, DateTime now) {
    // The zero-filled fields give the stamp a fixed width, so names with the same prefix sort by
    // time.
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::string name = fmt::format("{}.before-{}-{}", CommonLibrary::PlayerPrefs::kFileName, what, stamp);
    // The stamp is exact only to the second. Three saves set aside within one second get the plain
    // name, then "-2", then "-3", provided each file exists before the next name is asked for;
    // this function only finds a name and does not reserve it.
    for (int n = 2; data.Exists(name); ++n) {
        name = fmt::format("{}.before-{}-{}-{}", CommonLibrary::PlayerPrefs::kFileName, what, stamp, n);
    }
    return name;
}

}  // namespace Velmora
