#pragma once
// Plays one camera-work sequence on a focus character: every active action fires on the first frame
// at which its delay (real seconds from the start) has passed, in list order within a frame; the run
// ends `cameraWorkLength` real seconds after the start, whatever its actions do, resets the camera and
// the time scale and calls onCompleted. Timed changes still running then keep running, and actions
// delayed past the end still fire. One scheduler entry serves a whole run, so a sequence in progress
// costs a comparison per frame between its actions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/scene3d/CameraNode3D.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/World3D.h"
#include "presentation/camerawork/CameraWorkObject.h"
#include "presentation/camerawork/CharaAnimator.h"

namespace CameraWork {

class CameraWorkExecutor : public Velmora::Owner {
public:
    // `filterWorld` carries the full-screen filter; it may be null (the filter state is kept alone).
    CameraWorkExecutor(Velmora::Spatial::Node3D& cameraPosTr, Velmora::Spatial::Node3D& cameraAimTr,
                       Velmora::Spatial::CameraNode3D& cameraTr, Velmora::Spatial::World3D* filterWorld = nullptr);
    // A run cut short (the battle screen going away mid-sequence) must not leave the game slowed.
    ~CameraWorkExecutor();
    CameraWorkExecutor(const CameraWorkExecutor&) = delete;
    CameraWorkExecutor& operator=(const CameraWorkExecutor&) = delete;

    // Hooks, set by the caller before each run; an action whose hook is unset does nothing.
    std::function<void()> ShowSkillNameUI;
    std::function<void()> ShowSkillCutInUI;
    std::function<void()> ShowDamageUI;
    std::function<void(VoiceType)> PlayCharaVoice;
    std::function<void(float alpha, float duration, bool isRealtime)> SetCharaTransparentAction;
    std::function<void(const std::string& textureName)> ChangeCharaFaceAction;
    // Sound effects of `Sound` actions, for the sound code to play.
    std::function<void(const SoundData&)> PlaySound;

    void Execute(Velmora::Spatial::Node3D& focusTr, std::shared_ptr<const CameraWorkObject> cameraWorkObject,
                 std::function<void()> onCompleted);
    // A run has started and not reached its length yet.
    bool IsPlaying() const { return playing_; }
    // The node the last run was focused on and the sequence it played (null before the first run).
    const Velmora::Spatial::Node3D* FocusTr() const { return focusTr_.Get(); }
    const CameraWorkObject* LastCameraWorkObject() const { return lastObject_.get(); }

    // The screen filter: its colour and whether the quad is shown.
    Velmora::Color FilterColor() const { return filterColor_; }
    bool IsFilterVisible() const { return filterVisible_; }
    Velmora::Spatial::Node3D* AnimationObject() const;
    Velmora::Spatial::Node3D* AnimationCameraPos() const;
    Velmora::Spatial::Node3D* AnimationCameraAim() const;

    // Moves the targets onto the followed nodes of the rig object. The battle camera rig calls it each
    // frame before it places the camera; a stand-alone executor follows on its own frame entry.
    void FollowAnimationCamera();
    void SetFollowDrivenByRig(bool driven) { followDrivenByRig_ = driven; }

private:
    struct Run;
    // A node and whether it still exists (destroyed nodes cancel their token).
    struct NodeRef {
        Velmora::Spatial::Node3D* node = nullptr;
        std::weak_ptr<const void> token;
        void Set(Velmora::Spatial::Node3D* n) {
            node = n;
            token = n != nullptr ? n->Token() : std::weak_ptr<const void>{};
        }
        Velmora::Spatial::Node3D* Get() const { return node != nullptr && !token.expired() ? node : nullptr; }
    };

    void Reset();
    void Perform(const CameraWork& action);
    void Move(const CameraWork& action, Velmora::Spatial::Node3D& target);
    void Shake(const CameraWork& action);
    void FadeFilter(const CameraWork& action);
    // Runs fn now if a rig object exists, else on the first later frame at which one does.
    void WhenAnimationObjectExists(std::function<void(Velmora::Spatial::Node3D&)> fn);
    void SetFilter(Velmora::Color color, bool visible);
    // Focus position + look rotation along its forward axis (world up) applied to v.
    Velmora::Vec3 RelativeToFocus(Velmora::Vec3 v) const;
    CharaAnimator* Animator() const;

    Velmora::Spatial::Node3D& cameraPosTr_;
    Velmora::Spatial::Node3D& cameraAimTr_;
    Velmora::Spatial::CameraNode3D& cameraTr_;
    Velmora::Spatial::World3D* filterWorld_;
    NodeRef focusTr_;
    std::shared_ptr<const CameraWorkObject> lastObject_;
    NodeRef focusAnimatorNode_;
    NodeRef animationObjectTr_;
    NodeRef animationCameraPosTr_;
    NodeRef animationCameraAimTr_;
    Velmora::Color filterColor_{0, 0, 0, 0};
    bool filterVisible_ = false;
    bool playing_ = false;
    bool followDrivenByRig_ = false;
    bool followEntryRunning_ = false;
    int runGeneration_ = 0;
};

}  // namespace CameraWork
