/*
 * Turns a failure kind into its player-facing text.
 */
#include "content/AssetBundleException.h"

namespace Loam::AssetBundle {

const char* ErrorMessage(ErrorType type) {
    switch (type) {
        case ErrorType::NotFound:
            return "リソースが見つかりません";
        case ErrorType::Null:
            return "リソースの取得に失敗しました";
        case ErrorType::Timeout:
            return "リソース取得がタイムアウトしました";
        case ErrorType::NotConnected:
            return "接続されていません";
        // Has no text of its own and leaves the switch for the general message, as a value outside
        // the enum does.
        case ErrorType::None:
            break;
    }
    return "リソース取得時にエラーが発生しました";
}

}  // namespace Loam::AssetBundle
