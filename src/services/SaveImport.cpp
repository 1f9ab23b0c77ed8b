#include "services/SaveImport.h"

#include <fmt/format.h>

#include "core/PlayerPrefs.h"
#include "core/SaveFileInspector.h"
#include "services/SaveCode.h"

namespace Velmora {

Result<std::string, SaveImport::Refused> SaveImport::Check(std::string_view code) {
    if (code.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return Err{Refused{Refusal::Empty, "the code is empty"}};
    }
    auto save = SaveCode::Decode(code);
    if (!save) {
        const std::string& why = save.error();
        // SaveCode's reasons name what failed; the player is told which of three kinds it was.
        const Refusal kind = why.find("newer") != std::string::npos               ? Refusal::NewerVersion
                             : why.find("not a Velmora save code") != std::string::npos ? Refusal::NotACode
                                                                                         : Refusal::Damaged;
        return Err{Refused{kind, why}};
    }
    const CommonLibrary::SaveFileInspector inspector(*save);
    if (!inspector.Problems().empty()) {
        const auto& problem = inspector.Problems().front();
        return Err{Refused{Refusal::SaveDoesNotRead,
                           fmt::format("the save in the code does not read ({}: {})", problem.entry, problem.why)}};
    }
    return std::move(save).value();
}

std::string SaveImport::Message(Refusal kind) {
    switch (kind) {
        case Refusal::Empty:
            return "クリップボードにセーブコードがありません。\n書き出したコードをコピーしてから\nもう一度お試しください。";
        case Refusal::NotACode:
            return "クリップボードの内容はセーブコードではありません。\n書き出したコードをそのままコピーしてください。";
        case Refusal::NewerVersion:
            return "新しいバージョンのゲームで書き出されたコードです。\nゲームを更新してから読み込んでください。";
        case Refusal::Damaged:
            return "セーブコードが途中で切れているか、壊れています。\nコードの全体をコピーしたか確かめてください。";
        case Refusal::SaveDoesNotRead:
            return "セーブコードの中のデータを読み込めませんでした。\n今のデータはそのまま残っています。";
    }
    return {};
}

std::string SaveImport::BeforeImportName(const DataDirectory& data, DateTime now) {
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::string name = fmt::format("{}.before-import-{}", CommonLibrary::PlayerPrefs::kFileName, stamp);
    for (int n = 2; data.Exists(name); ++n) {
        name = fmt::format("{}.before-import-{}-{}", CommonLibrary::PlayerPrefs::kFileName, stamp, n);
    }
    return name;
}

}  // namespace Velmora
