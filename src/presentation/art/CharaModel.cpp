/*
 * Stamps animation requests with the current game time and hands them to the animator; the joints
 * move when the pose for a given time is applied.
 */
#include "presentation/art/CharaModel.h"

#include "platform/Runtime.h"

namespace Velmora::Art {
namespace {
double Now() { return Runtime::Current().Frames().GameTime(); }
}  // namespace

void CharaModel::PlayState(std::string_view name) { animator_.Play(name, Now()); }
void CharaModel::SetTrigger(std::string_view name) { animator_.SetTrigger(name, Now()); }
void CharaModel::SetSpeed(float speed) { animator_.SetSpeed(speed, Now()); }
const std::string& CharaModel::CurrentState() { return animator_.CurrentState(Now()); }

// Overwrites this node's own position and rotation, so the character's placement in the scene
// belongs on a parent. Joints left null are skipped.
void CharaModel::Apply(double now) {
    const FigurePose p = animator_.PoseAt(now, floating_);
    SetLocalPosition(p.offset);
    SetLocalEuler({0, p.yaw, 0});
    if (joints_.hips != nullptr) joints_.hips->SetLocalEuler(p.hips);
    if (joints_.neck != nullptr) joints_.neck->SetLocalEuler(p.head);
    if (joints_.shoulderL != nullptr) joints_.shoulderL->SetLocalEuler(p.armL);
    if (joints_.shoulderR != nullptr) joints_.shoulderR->SetLocalEuler(p.armR);
    if (joints_.legL != nullptr) joints_.legL->SetLocalEuler({p.legL, 0, 0});
    if (joints_.legR != nullptr) joints_.legR->SetLocalEuler({p.legR, 0, 0});
}

}  // namespace Velmora::Art
