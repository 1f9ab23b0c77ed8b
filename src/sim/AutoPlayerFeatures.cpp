#include "sim/AutoPlayerFeatures.h"

#include "core/Define.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "sim/AchievementAutoPlayer.h"
#include "sim/BonusAutoPlayer.h"
#include "sim/ExpeditionAutoPlayer.h"
#include "sim/ItemAutoPlayer.h"
#include "sim/ResumeRewardAutoPlayer.h"
#include "sim/RosterAutoPlayer.h"
#include "sim/ShareAutoPlayer.h"
#include "sim/SkillAutoPlayer.h"
#include "sim/SummonAutoPlayer.h"
#include "sim/SuppressionAutoPlayer.h"
#include "sim/TutorialAutoPlayer.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora::Sim {

bool AutoPlayContext::IdleOnBattle() const {
    if (PopupManager::Instance().HasActivePopup() || TransitionManager::Instance().IsFading()) return false;
    // A suppression fight is on the battle screen too, but no menu opens from it.
    if (SuppressionBattleModel::Instance().IsSuppressionBattle()) return false;
    // The battle and its overlay, and nothing on top of them.
    for (const std::string& name : Scene::SceneManager::Instance().LoadedNames()) {
        if (name != CommonLibrary::Define::SCENE_NAME_BATTLE && name != CommonLibrary::Define::SCENE_NAME_BATTLEUI) {
            return false;
        }
    }
    return Scene::SceneManager::Instance().IsLoaded(CommonLibrary::Define::SCENE_NAME_BATTLE);
}

std::vector<std::unique_ptr<AutoPlayerFeature>> MakeAutoPlayerFeatures() {
    std::vector<std::unique_ptr<AutoPlayerFeature>> features;
    // The tutorial first: while it runs, it alone plays.
    features.push_back(std::make_unique<TutorialAutoPlayer>());
    // One line per feature; the skills come last, so that a flow another feature starts is not
    // interrupted by a skill tap in the same frame.
    features.push_back(std::make_unique<AchievementAutoPlayer>());
    features.push_back(std::make_unique<ResumeRewardAutoPlayer>());
    features.push_back(std::make_unique<BonusAutoPlayer>());
    features.push_back(std::make_unique<SummonAutoPlayer>());
    features.push_back(std::make_unique<ItemAutoPlayer>());
    features.push_back(std::make_unique<RosterAutoPlayer>());
    features.push_back(std::make_unique<ExpeditionAutoPlayer>());
    features.push_back(std::make_unique<SuppressionAutoPlayer>());
    features.push_back(std::make_unique<ShareAutoPlayer>());
    features.push_back(std::make_unique<SkillAutoPlayer>());
    return features;
}

}  // namespace Velmora::Sim
