/*
 * Carries saves between the game and the clipboard. Export takes the live game's entries, strips
 * the backup identity, encodes the rest and copies it. Import has SaveImport check the clipboard
 * text and asks the player, and only the confirmation leads to ReplaceAndRestart, which swaps the
 * save during the change to the title scene. Refusals before that point leave the game as it was.
 */
#include "services/SaveCodeClipboard.h"

#include <fmt/format.h>

#include "battle/BattleModel.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "core/PlayerInfo.h"
#include "core/PlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/SaveCode.h"
#include "services/SaveImport.h"

namespace Velmora {
namespace {

constexpr const char* kTitle = "セーブコード";

spdlog::logger& Logger() { return Log::Get("services"); }

// The enemy level a save holds, for the confirmation; 0 when its player record does not say.
int EnemyLvOf(const std::string& save) {
    // Reads the save's text by itself, without touching the running game's store, and stops at the
    // first player record.
    for (const auto& entry : CommonLibrary::PlayerPrefs::Deserialize(save).entries) {
        if (entry.key != CommonLibrary::Define::PLAYERPREFS_KEY_PLAYERINFO) continue;
        const auto player = CommonLibrary::PlayerInfo::FromJson(CommonLibrary::PlayerPrefs::ValueText(entry.value));
        return player ? player->EnemyLv() : 0;
    }
    return 0;
}

}  // namespace

void SaveCodeClipboard::Export() {
    SoundEffectManager::Instance().PlayOkButtonSound();
    auto& game = CommonLibrary::GameManager::Instance();
    // The code holds the game as it is this moment, whether or not the disk took the save.
    game.SaveDataImmediately();
    // The identity is removed from a serialized copy, so the running game keeps its own backup
    // code and password.
    const auto save = SaveImport::WithoutBackupIdentity(CommonLibrary::PlayerPrefs::Serialize(game.Store().Entries()));
    if (!save) {
        Log::Get("services").warn("no save code: {}", save.error());
        PopupManager::Instance().OKPopupController().SetUp(kTitle, "セーブコードを作れませんでした。");
        return;
    }
    const std::string code = SaveCode::Encode(*save);
    Runtime::Current().Platform().SetClipboardText(code);
    PopupManager::Instance().OKPopupController().SetUp(
        kTitle, fmt::format("セーブコード（{}文字）を\nクリップボードにコピーしました。\nメモなどに貼って残しておけば、\n"
                            "「コードを読み込む」で戻せます。",
                            code.size()));
}

void SaveCodeClipboard::Import() {
    SoundEffectManager::Instance().PlayOkButtonSound();
    // What comes back is already the decoded save without a backup identity, ready to be written,
    // and not the code itself.
    auto checked = SaveImport::Check(Runtime::Current().Platform().GetClipboardText());
    if (!checked) {
        Logger().warn("the save code on the clipboard is refused: {}", checked.error().why);
        PopupManager::Instance().OKPopupController().SetUp("エラー", SaveImport::Message(checked.error().kind));
        return;
    }
    const int enemyLv = EnemyLvOf(*checked);
    PopupManager::Instance().OKCancelPopupController().SetUp(
        kTitle,
        fmt::format("コードのデータ（敵レベル {}）で\n今のデータを置き換えます。\n今のデータはファイルに残して、\n"
                    "タイトル画面に戻ります。",
                    enemyLv),
        "読み込む", "やめる", [save = std::move(checked).value()] { ReplaceAndRestart(save); });
}

void SaveCodeClipboard::ReplaceAndRestart(std::string save) {
    auto& transition = TransitionManager::Instance();
    // During another fade the request is dropped with nothing changed, and the player has to
    // confirm an import again.
    if (transition.IsFading()) return;
    PopupManager::Instance().HideAll();
    // The save is replaced once the battle and its menus are gone, and before the title starts, so
    // that nothing on the screen holds the records of the game being replaced.
    transition.FadeOut([save = std::move(save)] {
        // HideAll ran before the fade; the pop-ups are cleared only now, when the screen is dark.
        PopupManager::Instance().ClearAll();
        Scene::SceneManager::Instance().LoadScene(
            std::string(CommonLibrary::Define::SCENE_NAME_TITLE), Scene::LoadMode::Single, [save] {
                HeaderManager::Instance().ShowOrHideMenuUI(false);
                auto& runtime = Runtime::Current();
                // The name is picked right before the write, because it depends on the current
                // time and on the files present at that moment.
                const std::string aside = SaveImport::BeforeImportName(runtime.Data(), runtime.Now());
                auto replaced = CommonLibrary::GameManager::Instance().ReplaceSaveFile(save, aside);
                // A failure comes back after the title scene was asked for, so the player is at
                // the title either way. Returning here leaves the BattleModel unreleased, along
                // with the save it belongs to.
                if (!replaced) {
                    Logger().error("the save code was not imported: {}", replaced.error());
                    PopupManager::Instance().OKPopupController().SetUp(
                        "エラー", "コードのデータを書き込めませんでした。\n今のデータはそのまま残っています。");
                    return;
                }
                // Released only after the replacement has succeeded, so that no battle state of
                // the old save lives on beside the new one.
                BattleModel::Instance().Release();
                Logger().info("a save code replaced the save; the one before is {}", runtime.Data().PathOf(aside).string());
                PopupManager::Instance().OKPopupController().SetUp(
                    kTitle, fmt::format("コードのデータを読み込みました。\n前のデータは\n{}\nとして残してあります。", aside));
            });
    });
}

}  // namespace Velmora
