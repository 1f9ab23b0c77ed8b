/*
 * Works as a chain of callbacks: Open gives the pop-up a closure over the rendered texture, the
 * closure calls Share, and Share goes on only in the callback that reports the picture saved. No
 * state is kept here between the steps, since the texture id travels in the closure. Failures end
 * in ShowError, while a successful share shows nothing.
 */
#include "services/ScreenShotShare.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "services/ConfigFile.h"
#include "services/ImageCaptureManager.h"
#include "services/WebPages.h"

namespace Velmora::ScreenShotShare {
namespace {

void ShowError(const char* message) { PopupManager::Instance().OKPopupController().SetUp("エラー", message); }

}  // namespace

std::string ShareMessage(int enemyLv, const std::string& homeUrl) {
    return fmt::format("【Velmora】敵レベル{}と戦闘中！ {} #Velmora", enemyLv, homeUrl);
}

void Open() {
    const Render::TextureId picture = HeaderManager::Instance().RenderScreenShot();
    PopupManager::Instance().ScreenShotSharePopupController().SetUp(picture, [picture] { Share(picture); });
}

void Share(Render::TextureId renderTexture) {
    ImageCaptureManager::Instance().SaveRenderTexture(
        kFileName, renderTexture,
        [](const std::filesystem::path& path) {
            // Level and home page are read once the save has finished, so the message carries the
            // level of that moment and not of the moment the picture was drawn.
            const int enemyLv = CommonLibrary::GameManager::Instance().PlayerInfo().EnemyLv();
            const std::string message = ShareMessage(enemyLv, WebPages::Load(ConfigFile::DefaultPath()).shareUrl);
            switch (Runtime::Current().Platform().Share(message, path)) {
                case ShareResult::Success:
                    break;
                case ShareResult::NotAvailable:
                    ShowError("有効ではありません。");
                    break;
                case ShareResult::Error:
                    ShowError("エラーが発生しました。");
                    break;
            }
        },
        [](const std::string&) { ShowError("スクリーンショットの保存に失敗しました。"); });
}

}  // namespace Velmora::ScreenShotShare
