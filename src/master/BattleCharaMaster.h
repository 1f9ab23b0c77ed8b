#pragma once
// BattleCharaMaster: one playable battle character; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_BATTLE_CHARA_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(std::string, name, Name) \
    X(std::string, shortName, ShortName) \
    X(std::string, resourceName, ResourceName) \
    X(int, species, Species) \
    X(int, initAttack, InitAttack) \
    X(float, attackUpRate, AttackUpRate) \
    X(int, initSpeed, InitSpeed) \
    X(float, speedUpRate, SpeedUpRate) \
    X(int, initDex, InitDex) \
    X(float, dexUpRate, DexUpRate) \
    X(int, initLuck, InitLuck) \
    X(float, luckUpRate, LuckUpRate) \
    X(int, attack1Effect, Attack1Effect) \
    X(float, attack1EffectAdvRate, Attack1EffectAdvRate) \
    X(float, attack1EffectDisAdvRate, Attack1EffectDisAdvRate) \
    X(std::string, attack2Name, Attack2Name) \
    X(float, attack2InitRate, Attack2InitRate) \
    X(float, attack2UpRate, Attack2UpRate) \
    X(int, attack2Effect, Attack2Effect) \
    X(float, attack2EffectAdvRate, Attack2EffectAdvRate) \
    X(float, attack2EffectDisAdvRate, Attack2EffectDisAdvRate) \
    X(int, attack2BasicTime, Attack2BasicTime) \
    X(std::string, attack3Name, Attack3Name) \
    X(float, attack3InitRate, Attack3InitRate) \
    X(float, attack3UpRate, Attack3UpRate) \
    X(int, attack3Effect, Attack3Effect) \
    X(float, attack3EffectAdvRate, Attack3EffectAdvRate) \
    X(float, attack3EffectDisAdvRate, Attack3EffectDisAdvRate) \
    X(int, attack3BasicTime, Attack3BasicTime) \
    X(int, belongingsId, BelongingsId) \
    X(float, belongingsEffectUpRate, BelongingsEffectUpRate) \
    X(int, releaseSealItemId, ReleaseSealItemId) \
    X(int, initReleaseSealItemQuantity, InitReleaseSealItemQuantity) \
    X(float, releaseSealItemQuantityUpRate, ReleaseSealItemQuantityUpRate) \
    X(int, attendant1ReleaseItemId1, Attendant1ReleaseItemId1) \
    X(int, attendant1ReleaseItem1Quantity, Attendant1ReleaseItem1Quantity) \
    X(int, attendant1ReleaseItemId2, Attendant1ReleaseItemId2) \
    X(int, attendant1ReleaseItem2Quantity, Attendant1ReleaseItem2Quantity) \
    X(int, attendant1ReleaseItemId3, Attendant1ReleaseItemId3) \
    X(int, attendant1ReleaseItem3Quantity, Attendant1ReleaseItem3Quantity) \
    X(int, attendant2ReleaseItemId1, Attendant2ReleaseItemId1) \
    X(int, attendant2ReleaseItem1Quantity, Attendant2ReleaseItem1Quantity) \
    X(int, attendant2ReleaseItemId2, Attendant2ReleaseItemId2) \
    X(int, attendant2ReleaseItem2Quantity, Attendant2ReleaseItem2Quantity) \
    X(int, attendant2ReleaseItemId3, Attendant2ReleaseItemId3) \
    X(int, attendant2ReleaseItem3Quantity, Attendant2ReleaseItem3Quantity) \
    X(IntList, expeditionAdvIds, ExpeditionAdvIds) \
    X(int, protectionType, ProtectionType) \
    X(std::string, cv, Cv) \
    X(std::string, illust, Illust) \
    X(bool, isEnabled, IsEnabled)
// clang-format on

VELMORA_MASTER_TABLE(BattleCharaMaster, VELMORA_BATTLE_CHARA_MASTER_FIELDS);

}  // namespace Velmora::Master
