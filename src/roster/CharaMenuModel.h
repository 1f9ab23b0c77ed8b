#pragma once
// Carries the character chosen on the list to the detail screen, and the list's refresh for when the
// detail screen closes.
#include <functional>

#include "core/Enumerations.h"

namespace Velmora {

class CharaMenuModel {
public:
    static CharaMenuModel& Instance();
    // Nothing chosen yet: battle character 1.
    CharaMenuModel() = default;

    CommonLibrary::CharaType SelectingCharaType() const { return selectingCharaType; }
    int SelectingCharaId() const { return selectingCharaId; }
    void SetSelectingCharaTypeAndId(CommonLibrary::CharaType type, int id) {
        selectingCharaType = type;
        selectingCharaId = id;
    }

    std::function<void()> OnCharaInfoClosed;

private:
    CommonLibrary::CharaType selectingCharaType = CommonLibrary::CharaType::BattleChara;
    int selectingCharaId = 1;
};

}  // namespace Velmora
