#pragma once
// The battle's 3D picture: the field's scenery, the two characters' figures and the enemy's, their
// projectiles, hit sparks and death bursts. The battle tells it each drawn frame what its models are
// doing (animation, face, opacity, projectile, death); figures are built only when a character or
// the enemy changes, and nothing here runs on frames that are not drawn.
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCharaController.h"
#include "battle/EnemyController.h"
#include "content/ContentRecords.h"
#include "platform/RenderFrame.h"
#include "platform/scene3d/Node3D.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/BurstEffect.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"
#include "presentation/art/ProjectileFigure.h"

namespace Velmora::Art {

class BattleFieldArt {
public:
    // What a character's model shows this frame. The figure is built from its loaded template (its own
    // procedural figure without one).
    struct CharaShown {
        int charaId = 0;
        const BattleCharaTemplate* loaded = nullptr;
        std::string animation = "Idle";
        std::string face = "Normal";
        float alpha = 1;
        bool seeThrough = false;
        bool projectileFlying = false;
        float projectileProgress = 0;
    };
    // What the enemy's model shows this frame. `identity` tells one enemy from the next of the same id.
    struct EnemyShown {
        int enemyId = 0;
        const EnemyTemplate* loaded = nullptr;
        float scale = 1;
        bool isBoss = false;
        bool dying = false;
        float deathTime = 0;
        float alpha = 1;
        const void* identity = nullptr;
    };

    static CharaShown ShownOf(const BattleCharaController& chara);
    static EnemyShown ShownOf(const EnemyController& enemy);

    BattleFieldArt();

    void SetPlaces(Vec3 chara1, Vec3 chara2, Vec3 enemy);
    void SetField(int fieldId);
    // The scenery of a loaded field template.
    void SetField(const FieldTemplate& field);
    // Brings the figures up to date for game time `now`; null slots are empty.
    void Show(const CharaShown* chara1, const CharaShown* chara2, const EnemyShown* enemy, double now);
    // The scene's meshes, light and fog for the sky.
    void Fill(Render::Scene3D& scene, Render::Sky sky);

    Spatial::Node3D& Root() { return *root_; }
    BattleCharaFigure* Chara(int number) { return Slot(number).figure; }
    EnemyFigure* Enemy() { return enemy_; }
    FieldScenery* Scenery() { return scenery_; }
    size_t EffectCount() const { return effects_.size(); }

private:
    struct CharaSlot {
        BattleCharaFigure* figure = nullptr;
        ProjectileFigure* projectile = nullptr;
        std::string animation;
        bool flying = false;
        Vec3 launchedFrom;
    };
    CharaSlot& Slot(int number) { return number == 1 ? chara1_ : chara2_; }
    void ShowScenery(int fieldId, std::unique_ptr<FieldScenery> scenery);
    void ShowChara(int number, const CharaShown* shown, double now);
    void ShowEnemy(const EnemyShown* shown, double now);
    void Burst(Vec3 at, const BurstEffect::Style& style, double now);
    Vec3 EnemyCentre() const;

    std::unique_ptr<Spatial::Node3D> root_;
    FieldScenery* scenery_ = nullptr;
    int fieldId_ = 0;
    bool sceneryFromTemplate_ = false;  // else built from the field's id
    CharaSlot chara1_;
    CharaSlot chara2_;
    EnemyFigure* enemy_ = nullptr;
    const void* enemyIdentity_ = nullptr;
    bool enemyDying_ = false;
    std::vector<BurstEffect*> effects_;
    uint64_t bursts_ = 0;
    Vec3 places_[3] = {{-1.1f, 0, 0}, {1.1f, 0, 0}, {0, 0, 5}};
};

}  // namespace Velmora::Art
