#pragma once
// The shot and spell-card camera sequences of each battle character. Every character has its own
// style (side, arc, roll, shake, filter colour, rhythm of its hits), written down once per character.
#include "battle/CameraWorkObject.h"

namespace Velmora {

class BattleSkillCameraWorks {
public:
    static CameraWork::CameraWorkObject Shot(int battleCharaId);
    static CameraWork::CameraWorkObject SpellCard(int battleCharaId);
};

}  // namespace Velmora
