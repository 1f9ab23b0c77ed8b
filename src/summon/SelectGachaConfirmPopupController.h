#pragma once
// The selection summon: the ticket it takes, and the current pool to pick from, battle characters
// first, each kind in table order. The portraits take taps only while a ticket is held; a pick asks
// once more and then calls back with the character.
#include <functional>
#include <memory>

#include "core/Enumerations.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class SelectGachaConfirmPopupController : public PopupControllerBase {
public:
    explicit SelectGachaConfirmPopupController(std::string name);

    void SetUp(std::function<void(int charaId, CommonLibrary::CharaType charaType)> onCharaSelected);

    // "SelectBattle{id}" / "SelectSupport{id}".
    static std::string IconName(int charaId, CommonLibrary::CharaType charaType);

private:
    std::function<void(int, CommonLibrary::CharaType)> onSelected_;
};

}  // namespace Velmora
