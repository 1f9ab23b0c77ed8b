#pragma once
// How each battle character looks: palette, hair style and the extras of its species. The twenty
// characters of the tables have their own hand-picked looks; any other id gets one drawn from its id,
// so a new character is never invisible.
#include "platform/Math.h"

namespace Velmora::Art {

enum class HairStyle { Bob, Long, TwinTails, Ponytail, Short, Buns };

struct CharaLook {
    Color skin;
    Color hair;
    Color eyes;
    Color outfit;  // dress and sleeves
    Color accent;  // trims, ribbons, the species' extras
    Color legs;    // stockings; shoes are a darker shade
    HairStyle hairStyle = HairStyle::Bob;
    int species = 1;       // SpeciesType: Human, Monster, Vampire, Ghost, Magician, God
    int attackEffect = 0;  // AttackEffectType of the normal attack: the projectile's shape and colour

    // The look of a character by id, species and attack effect (from its table row).
    static CharaLook Of(int charaId, int species, int attackEffect);
};

}  // namespace Velmora::Art
