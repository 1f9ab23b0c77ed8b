#pragma once
// Bonus pickups drifting across the battle field now and then: a present box (experience up for a
// while, for a video), a crystal (crystals for a video), a coin (gold at once, then an interstitial)
// and a skill potion (a potion for a video). Four timers try their luck, one bonus at a time; a tap
// through the battle camera opens the one it hits.
#include <memory>
#include <optional>

#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/scene3d/Node3D.h"
#include "services/AdPlacement.h"

namespace Velmora {

class BattleCharaManager;
class BattleFieldView;
class BattleUIManager;
class PresentBoxController;

class InBattleBonusManager : public Owner {
public:
    enum class BonusType { PresentBox = 1, Crystal = 2, Coin = 3, SkillPotion = 4 };
    static const char* TagOf(BonusType type);
    // The ad placement whose video the bonus offers; none for the coin.
    static std::optional<AdPlacement> PlacementOf(BonusType type);

    // The drift: along world x (screen right to left) at the height and depth of the field's middle.
    static constexpr float startXPos = -3.6f;
    static constexpr float endXPos = 3.6f;
    static constexpr float moveSpeed = 0.45f;
    static constexpr Vec3 kHolderPlace{0, 1.9f, 2.6f};
    static constexpr double kInterstitialDelay = 2.0;

    InBattleBonusManager(BattleCharaManager& charas, const BattleFieldView& view, BattleUIManager* ui);
    ~InBattleBonusManager();

    void Initialize();
    bool HasPresentBox() const;
    void CreatePresentBox(BonusType bonusType);

    void ShowPresentBoxPopup();
    void ShowCrystalPopup();
    void GetCoin();
    void GetSkillPotion();

    // Where the bonus on the field is on the screen (overlay design units), or nothing.
    std::optional<Vec2> BonusScreenPosition() const;
    // The bonus on the field, opened or not; null when none drifts.
    const PresentBoxController* Bonus() const;

private:
    void WatchTaps();
    bool CanSpawn() const;
    void TrySpawn(BonusType type, int limit, bool extraCondition);
    void ShowGain(int gold, int crystal, int itemId, int itemAmount);

    BattleCharaManager& charas_;
    const BattleFieldView& view_;
    BattleUIManager* ui_;
    Spatial::Node3D* holder_;
    Owner driftOwner_;
};

}  // namespace Velmora
