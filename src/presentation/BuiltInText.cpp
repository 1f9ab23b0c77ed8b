/*
 * Looks texts up by name among constants compiled into the program, so the returned view stays
 * valid for the whole run.
 */
#include "presentation/BuiltInText.h"

namespace Velmora {
namespace {

// Adjacent literals join with nothing between them, so a line breaks just where \n is written.
constexpr std::string_view kHelp =
    "<color=#d4892e>■ バトル</color>\n"
    "ふたりの仲間が自動で戦い続けます。敵を倒すと経験値とお金が手に入り、ボスを倒すとクリスタルも手に入ります。"
    "倒すたびに敵のレベルがひとつ上がります。\n\n"
    "<color=#d4892e>■ スキル</color>\n"
    "ショットとスペルカードは、待ち時間が終わるとタップで放てます。強力な一撃で一気に敵を倒しましょう。\n\n"
    "<color=#d4892e>■ 育成</color>\n"
    "経験値でレベルを上げ、封印を解き、持ち物や守護の宝石で仲間を強くできます。"
    "サポートキャラをつけると心強い効果が得られます。\n\n"
    "<color=#d4892e>■ 召喚と探索</color>\n"
    "クリスタルで新しい仲間を召喚できます。待機中の仲間を探索に出すと、時間がたつと道具を持ち帰ります。\n\n"
    "<color=#d4892e>■ 留守の間も</color>\n"
    "ゲームを離れていた時間に応じて、戻ったときに経験値とお金を受け取れます。";

}  // namespace

std::string_view BuiltInText::Get(std::string_view name) {
    if (name == "Help") return kHelp;
    return {};
}

}  // namespace Velmora
