#pragma once
// The level part of a character's list button, shared by the battle and support tabs: the line
// "Lv.{lv}/{max}", the level-up control and its caption, in one group that a character not
// owned hides. With it the rules of a level up through the list: possible while the records are
// there, the cap is not reached and the experience pays for it; a refused one tells the player why.
#include <string>

#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "roster/LvUpButtonController.h"

namespace Velmora {

class CharaLvUpGroup : public UI::Node {
public:
    // lvTextAt and lvTextWidth place the level line in the button; the caption's top is captionTop and
    // the control stands right below it, both at the button's right edge.
    CharaLvUpGroup(std::string name, Vec2 lvTextAt, float lvTextWidth, float captionTop);

    LvUpButtonController& LvUpButton() { return *lvUpButton_; }
    UI::Text& LvText() { return *lvText_; }
    // The level reached, the cap, and the experience the next level costs (the control is enabled
    // while a level up is possible).
    void ShowLevel(int lv, int maxLv, int nextLvUpCost);

    template <class CharaData>
    static bool IsLvUpValid(const CharaData& data) {
        if (!data.IsDataValid() || data.IsMaxLv()) return false;
        return CanPay(data.GetNextLvupExpCost());
    }
    // A level up the player asked for: false, with the reason shown, when the experience is short or the
    // cap reached; false without a word when the records are gone.
    template <class CharaData>
    static bool CheckLvUp(const CharaData& data) {
        if (!data.IsDataValid()) return false;
        return CheckLvUpCost(data.GetNextLvupExpCost(), data.IsMaxLv());
    }

private:
    static bool CanPay(int nextLvUpCost);
    static bool CheckLvUpCost(int nextLvUpCost, bool atMaxLv);

    UI::Text* lvText_;
    LvUpButtonController* lvUpButton_;
};

}  // namespace Velmora
