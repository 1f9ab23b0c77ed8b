#pragma once
// Runs the two battle characters: loads their models when the battle pair changes, counts their
// skill cool-downs down, drives their normal attack loops and plays the reserved skills in order.
#include <memory>
#include <vector>

#include "battle/BattleCharaController.h"
#include "battle/BattleOverlay.h"
#include "battle/SkillPlayQueueElement.h"
#include "core/Enumerations.h"
#include "platform/Owner.h"
#include "platform/scene3d/Node3D.h"
#include "presentation/camerawork/BattleCameraController.h"

namespace Velmora {

class BattleCharaManager : public Owner {
public:
    // overlay may be null (the rules run the same without a screen).
    explicit BattleCharaManager(BattleOverlay* overlay = nullptr);

    // Where the two characters and the enemy stand on the field.
    // Slot 1 on the left of the picture: the camera looks along +z, so world +x is screen left.
    static Vec3 CharaPosition(int number) { return number == 1 ? Vec3{1.1f, 0, 0} : Vec3{-1.1f, 0, 0}; }
    static constexpr Vec3 kEnemyPosition{0, 0, 5.0f};

    void Initialize();
    void LoadPlayer1() { LoadPlayer(1); }
    void LoadPlayer2() { LoadPlayer(2); }

    void Attack(int number);
    void PlaySkillAnimation(int number, CommonLibrary::BattleAttackType attackType);
    // A skill that levelled up tells the achievements its new level once its animation is over.
    static void ReportSkillLv(int charaId, CommonLibrary::BattleAttackType attackType);
    // The running tutorial hears of each skill animation's end.
    void TellTutorialSkillEnded(CommonLibrary::BattleAttackType attackType);
    void AddOrDeleteSkillPlayQueue(int number, CommonLibrary::BattleAttackType attackType);
    void PlayFirstSkillOfQueue();
    void ClearSkillPlayQueue();

    const std::vector<SkillPlayQueueElement>& SkillPlayQueue() const { return skillPlayQueueList_; }
    bool IsSkillCameraWorkPlaying() const { return isSkillCameraWorkPlaying_; }
    bool IsNormalAttackPlaying(int number) const {
        return number == 1 ? isPlayer1NormalAttackPlaying_ : isPlayer2NormalAttackPlaying_;
    }
    // The loaded model of a slot, or nullptr while loading or when the slot is empty.
    BattleCharaController* Controller(int number) const {
        return (number == 1 ? battleCharaController1_ : battleCharaController2_).get();
    }
    const BattleCameraController& Camera() const { return *camera_; }
    BattleCameraController& Camera() { return *camera_; }
    // The field's nodes the camera work plays on: the characters' stands and what sequences spawn.
    const Spatial::Node3D& Field() const { return *field_; }
    Spatial::Node3D& Field() { return *field_; }
    // Counts every hit, for reports and tests.
    int64_t HitCount() const { return hitCount_; }

private:
    void LoadPlayer(int number);
    void AttackStep(int number, std::weak_ptr<BattleCharaController> model);
    void CountDownAndPlayQueue();
    bool IsEnemyAttackable() const;
    std::shared_ptr<BattleCharaController>& Slot(int number) {
        return number == 1 ? battleCharaController1_ : battleCharaController2_;
    }
    void SetNormalAttackPlaying(int number, bool playing) {
        (number == 1 ? isPlayer1NormalAttackPlaying_ : isPlayer2NormalAttackPlaying_) = playing;
    }

    BattleOverlay* overlay_;
    std::vector<SkillPlayQueueElement> skillPlayQueueList_;
    bool isPlayer1NormalAttackPlaying_ = false;
    bool isPlayer2NormalAttackPlaying_ = false;
    bool isSkillCameraWorkPlaying_ = false;
    std::shared_ptr<BattleCharaController> battleCharaController1_;
    std::shared_ptr<BattleCharaController> battleCharaController2_;
    int loadGeneration1_ = 0;
    int loadGeneration2_ = 0;
    int64_t hitCount_ = 0;
    std::unique_ptr<Spatial::Node3D> field_;
    Spatial::Node3D* stands_[2] = {nullptr, nullptr};
    std::unique_ptr<BattleCameraController> camera_;
};

}  // namespace Velmora
