/*
 * Asks the platform for notices on every frame and opens a separate OK pop-up for each, with the
 * wording chosen by the notice's kind.
 */
#include "presentation/PlatformNotices.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/Runtime.h"
#include "presentation/PopupManager.h"

namespace Velmora {

PlatformNotices& PlatformNotices::Instance() { return Runtime::Current().Singleton<PlatformNotices>(); }

void PlatformNotices::Install() {
    Runtime::Current().Frames().EveryFrame(Instance().owner_, [] {
        for (const PlatformNotice& notice : Runtime::Current().Platform().TakeNotices()) {
            PopupManager::Instance().OKPopupController().SetUp(Title(notice), Message(notice));
        }
    });
}

std::string PlatformNotices::Title(const PlatformNotice& notice) {
    // Every kind other than ScreenshotSaved is worded as a failure, here and in Message().
    return notice.kind == PlatformNotice::Kind::ScreenshotSaved ? "スクリーンショット" : "スクリーンショットを保存できません";
}

std::string PlatformNotices::Message(const PlatformNotice& notice) {
    if (notice.kind == PlatformNotice::Kind::ScreenshotSaved) {
        // On success detail is a file path: "/shots/a.png" is shown as "/shots" and "a.png" on two
        // lines. Otherwise it is the reason.
        const std::filesystem::path path(notice.detail);
        return fmt::format("スクリーンショットを保存しました。\n\n{}\n{}", path.parent_path().string(), path.filename().string());
    }
    return fmt::format("スクリーンショットを保存できませんでした。\n\n理由：{}", notice.detail);
}

}  // namespace Velmora
