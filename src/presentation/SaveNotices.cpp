#include "presentation/SaveNotices.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "presentation/PopupManager.h"

namespace Velmora {

SaveNotices& SaveNotices::Instance() { return Runtime::Current().Singleton<SaveNotices>(); }

void SaveNotices::Install() {
    auto& notices = Instance();
    Runtime::Current().Frames().Watch<std::string>(
        notices.owner_, [] { return CommonLibrary::GameManager::Instance().SaveError(); },
        [](const std::string& why) {
            // One pop-up when saving starts failing; a save that goes through ends the spell, and the
            // next failure is told again.
            if (why.empty()) return;
            PopupManager::Instance().OKPopupController().SetUp("保存できません", SaveFailedMessage(why));
        });
}

void SaveNotices::ShowUnreadableSaveOnTitle() {
    auto& store = CommonLibrary::GameManager::Instance().Store();
    if (unreadableShown_ || !store.IsUnreadable()) return;
    unreadableShown_ = true;
    // Kept aside now, before anything is written, so that the pop-up can say where it is.
    const auto kept = store.KeepUnreadableAside();
    const bool keptAside = kept && !kept->empty();
    const std::string where =
        keptAside ? kept->string() : Runtime::Current().Data().PathOf(CommonLibrary::PlayerPrefs::kFileName).string();
    PopupManager::Instance().OKPopupController().SetUp("セーブデータ", UnreadableSaveMessage(where, keptAside));
}

std::string SaveNotices::UnreadableSaveMessage(const std::string& keptAt, bool keptAside) {
    if (keptAside) {
        return fmt::format(
            "セーブデータを読み込めませんでした。\n読めた記録だけで続きを始めます。\n\n元のファイルはこちらに残しました"
            "。\n{}",
            keptAt);
    }
    return fmt::format(
        "セーブデータを読み込めませんでした。\n元のファイルは移せなかったため、\n上書きせずにそのまま残してあります。\n"
        "{}",
        keptAt);
}

std::string SaveNotices::SaveFailedMessage(const std::string& why) {
    // The causes a player can do something about, in the player's words; the system's own text after.
    const char* cause = why.find("No space left on device") != std::string::npos
                            ? "ディスクの空きがありません。\n空きを作ると次の保存で元に戻ります。\n\n"
                        : why.find("Read-only file system") != std::string::npos ||
                                  why.find("Permission denied") != std::string::npos
                            ? "保存先のフォルダに書き込めません。\n\n"
                            : "";
    return fmt::format(
        "進行状況を保存できません。\nこのままでは終了したときに失われます。\n保存は自動でやり直します。\n\n{}理由：{}",
        cause, why);
}

}  // namespace Velmora
