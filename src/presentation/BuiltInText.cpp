/*
 * Looks up texts compiled into the program by an exact, case-sensitive name.
 */
#include "presentation/BuiltInText.h"

namespace Velmora {
namespace {

// Adjacent literals join into one string with static storage, so the view handed out stays valid
// for the whole run.
constexpr std::string_view kHelp =
    "<color=#8a4e0c>■ バトル</color>\n"
    "ふたりの仲間が自動で戦い続けます。敵を倒すと経験値とゴールドが手に入り、ボスを倒すと幻想結晶も手に入ります。"
    "倒すたびに敵のレベルがひとつ上がります。\n\n"
    "<color=#8a4e0c>■ スキル</color>\n"
    "ショットとスペルカードは、待ち時間が終わるとタップで放てます。強力な一撃で一気に敵を倒しましょう。\n\n"
    "<color=#8a4e0c>■ 育成</color>\n"
    "経験値でレベルを上げ、封印を解き、所持品強化や守護石で仲間を強くできます。"
    "お供キャラをつけると心強い効果が得られます。\n\n"
    "<color=#8a4e0c>■ 召喚と探索</color>\n"
    "幻想結晶で新しい仲間を召喚できます。待機中の仲間を探索に出すと、時間がたつと道具を持ち帰ります。\n\n"
    "<color=#8a4e0c>■ 留守の間も</color>\n"
    "ゲームを離れていた時間に応じて、戻ったときに経験値とゴールドを受け取れます。";

}  // namespace

std::string_view BuiltInText::Get(std::string_view name) {
    if (name == "Help") return kHelp;
    return {};
}

}  // namespace Velmora
