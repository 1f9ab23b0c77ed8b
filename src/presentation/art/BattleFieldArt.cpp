/*
 * Turns each frame's snapshot of the battle into a tree of scene nodes under one root, then
 * flattens that tree into mesh instances for the renderer. ShownOf copies the controllers' state,
 * Show brings figures, projectiles and bursts up to date from it, and Fill collects what is
 * visible. The root owns the nodes, while the slots, `enemy_`, `scenery_` and `effects_` hold
 * plain pointers into the tree. Destroy marks a node and SweepDestroyed clears it out later, so a
 * pointer must be replaced or dropped between the two.
 */
#include "presentation/art/BattleFieldArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene3d/MeshNode3D.h"
#include "presentation/art/ArtColor.h"

namespace Velmora::Art {
namespace {

using Spatial::MeshNode3D;
using Spatial::Node3D;

// Degrees about the vertical axis, with 0 facing +z and 90 facing +x; height is ignored. From
// (-1.1, 0, 0) to (0, 0, 5) it is atan2(1.1, 5), about 12.4 degrees.
float YawTowards(Vec3 from, Vec3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi_v<float>;
}

// Walks depth first, handing each node's world matrix down to its children. A hidden or destroyed
// node drops its whole subtree.
void Collect(const Node3D& node, const Mat4& parent, std::vector<Render::MeshInstance>& out) {
    if (!node.Visible() || node.IsDestroyed()) return;
    const Mat4 world = parent * node.LocalMatrix();
    // Mesh id 0 means nothing to draw. Such a node, like a plain group node, still passes its
    // transform on to its children.
    if (const auto* mesh = dynamic_cast<const MeshNode3D*>(&node); mesh != nullptr && mesh->Mesh() != 0) {
        out.push_back({mesh->Mesh(), world, mesh->Material(), mesh->CastShadow()});
    }
    for (const auto& child : node.Children()) Collect(*child, world, out);
}

}  // namespace

BattleFieldArt::CharaShown BattleFieldArt::ShownOf(const BattleCharaController& chara) {
    CharaShown s;
    s.charaId = chara.CharaId();
    s.loaded = chara.Loaded();
    s.animation = chara.Animation();
    s.face = chara.Face();
    s.alpha = chara.Alpha();
    s.seeThrough = chara.IsSeeThrough();
    s.projectileFlying = chara.IsProjectileFlying();
    s.projectileProgress = chara.ProjectileProgress();
    return s;
}

BattleFieldArt::EnemyShown BattleFieldArt::ShownOf(const EnemyController& enemy) {
    EnemyShown s;
    s.enemyId = enemy.EnemyId();
    s.loaded = enemy.Loaded();
    s.scale = enemy.Scale();
    s.isBoss = enemy.IsBoss();
    s.dying = enemy.IsDying();
    s.deathTime = enemy.DeathTime();
    s.alpha = enemy.Alpha();
    // The controller's address serves as a mark of identity and is compared, not dereferenced, in
    // ShowEnemy.
    s.identity = &enemy;
    return s;
}

BattleFieldArt::BattleFieldArt() : root_(std::make_unique<Node3D>("BattleField")) {}

void BattleFieldArt::SetPlaces(Vec3 chara1, Vec3 chara2, Vec3 enemy) {
    places_[0] = chara1;
    places_[1] = chara2;
    places_[2] = enemy;
}

void BattleFieldArt::SetField(int fieldId) {
    // Scenery already standing for this field is kept even if it came from a template, so asking
    // again by id does not undo a loaded one.
    if (fieldId == fieldId_ && scenery_ != nullptr) return;
    ShowScenery(fieldId, BuildFieldScenery(fieldId));
    sceneryFromTemplate_ = false;
}

void BattleFieldArt::SetField(const FieldTemplate& field) {
    // The loaded scenery takes over from one built for the same field while it was on its way.
    if (field.fieldId == fieldId_ && scenery_ != nullptr && sceneryFromTemplate_) return;
    if (!field.Instantiate) return;
    ShowScenery(field.fieldId, field.Instantiate());
    sceneryFromTemplate_ = scenery_ != nullptr && fieldId_ == field.fieldId;
}

// A null scenery leaves the present one and its field id untouched. Otherwise the old node is
// marked before `scenery_` is overwritten, as the pointer is the handle used to reach it.
void BattleFieldArt::ShowScenery(int fieldId, std::unique_ptr<FieldScenery> scenery) {
    if (scenery == nullptr) return;
    fieldId_ = fieldId;
    if (scenery_ != nullptr) scenery_->Destroy();
    scenery_ = &static_cast<FieldScenery&>(root_->AddChild(std::move(scenery)));
    root_->SweepDestroyed();
}

// The point that projectiles fly to and bursts start from: half the enemy's height, plus a lift if
// it flies. A flying enemy of height 2 at scale 1 gives 1 + 0.35 = 1.35 above its position.
Vec3 BattleFieldArt::EnemyCentre() const {
    if (enemy_ == nullptr) return places_[2] + Vec3{0, 1, 0};
    return enemy_->WorldPosition() +
           Vec3{0, enemy_->Height() * 0.5f + (enemy_->IsFlying() ? 0.35f * enemy_->Scale() : 0), 0};
}

// The counter gives each burst a new seed. Bursts hang on the root rather than on a figure, so
// they play on after the enemy is removed.
void BattleFieldArt::Burst(Vec3 at, const BurstEffect::Style& style, double now) {
    auto& effect = root_->Add<BurstEffect>("Burst", style, ++bursts_, now);
    effect.SetLocalPosition(at);
    effects_.push_back(&effect);
}

// `number` is 1 or 2 and also picks the place at index `number - 1`.
void BattleFieldArt::ShowChara(int number, const CharaShown* shown, double now) {
    CharaSlot& slot = Slot(number);
    if (shown == nullptr || shown->charaId == 0) {
        if (slot.figure != nullptr) slot.figure->Destroy();
        if (slot.projectile != nullptr) slot.projectile->Destroy();
        slot = {};
        return;
    }
    // Rebuilds on a change of id alone: a template that arrives later does not replace a figure
    // already standing. Resetting the slot also forgets the last animation and any shot in flight.
    if (slot.figure == nullptr || slot.figure->CharaId() != shown->charaId) {
        if (slot.figure != nullptr) slot.figure->Destroy();
        if (slot.projectile != nullptr) slot.projectile->Destroy();
        slot = {};
        auto built = shown->loaded != nullptr && shown->loaded->Instantiate ? shown->loaded->Instantiate()
                                                                            : BuildBattleCharaFigure(shown->charaId);
        slot.figure = &static_cast<BattleCharaFigure&>(root_->AddChild(std::move(built)));
        slot.projectile = &static_cast<ProjectileFigure&>(
            root_->AddChild(BuildProjectileFigure(shown->charaId, slot.figure->Look())));
        slot.projectile->SetVisible(false);
    }
    BattleCharaFigure& figure = *slot.figure;
    const Vec3 at = places_[number - 1];
    figure.SetLocalPosition(at);
    figure.SetLocalEuler({0, YawTowards(at, places_[2]), 0});
    // The model follows the battle's animation whenever it changes; sequences may play other states
    // on the model directly in between.
    if (shown->animation != slot.animation) {
        // Remembered even when the animator has no such state, so an unknown name leaves the model
        // as it is and is not tried again every frame.
        slot.animation = shown->animation;
        if (FigureAnimator::HasState(shown->animation)) figure.Model().Animator().Play(shown->animation, now);
    }
    figure.ShowFace(shown->face);
    figure.SetOpacity(shown->alpha, shown->seeThrough);
    figure.Model().Apply(now);

    if (shown->projectileFlying) {
        // The launch point is taken once, on the first frame of flight, after the pose was
        // applied. It then stays put while the hand moves on, whereas the target is worked out
        // afresh each frame.
        if (!slot.flying) slot.launchedFrom = figure.HandPosition();
        slot.flying = true;
        slot.projectile->Fly(slot.launchedFrom, EnemyCentre(), shown->projectileProgress, now);
    } else if (slot.flying) {
        // It has landed: sparks on the enemy, and the enemy flinches.
        slot.flying = false;
        slot.projectile->SetVisible(false);
        Burst(EnemyCentre(), {slot.projectile->Glow(), 9, 3.0f, 0.13f, 0.45f, 0}, now);
        if (enemy_ != nullptr) enemy_->Flinch(now);
    }
}

void BattleFieldArt::ShowEnemy(const EnemyShown* shown, double now) {
    if (shown == nullptr || shown->enemyId == 0) {
        if (enemy_ != nullptr) enemy_->Destroy();
        enemy_ = nullptr;
        enemyIdentity_ = nullptr;
        return;
    }
    // The same id under another identity is a new enemy and gets a new figure. A changed scale or
    // boss flag alone does not rebuild it.
    if (enemy_ == nullptr || shown->identity != enemyIdentity_ || enemy_->EnemyId() != shown->enemyId) {
        if (enemy_ != nullptr) enemy_->Destroy();
        auto built = shown->loaded != nullptr && shown->loaded->Instantiate
                         ? shown->loaded->Instantiate(shown->scale, shown->isBoss)
                         : BuildEnemyFigure(shown->enemyId, shown->scale, shown->isBoss);
        enemy_ = &static_cast<EnemyFigure&>(root_->AddChild(std::move(built)));
        enemyIdentity_ = shown->identity;
        enemyDying_ = false;
    }
    enemy_->SetLocalPosition(places_[2]);
    enemy_->SetLocalEuler({0, YawTowards(places_[2], (places_[0] + places_[1]) * 0.5f), 0});
    // Fires on the first dying frame only; `enemyDying_` holds the previous frame's state and is
    // cleared for a new figure.
    if (shown->dying && !enemyDying_) {
        // The fall: a burst in the element's colour rising from where it stood; a boss goes out larger,
        // with a ring of red sparks.
        const Color c = enemy_->ElementColor();
        // The square root softens the effect of size: a boss at scale 4 gives k = 2 * 1.5 = 3, so
        // the first burst's speed is 3.2 * 3 = 9.6.
        const float k = std::sqrt(enemy_->Scale()) * (enemy_->IsBoss() ? 1.5f : 1.0f);
        Burst(EnemyCentre(), {Mix(c, Color{1, 1, 1, 1}, 0.3f), 18, 3.2f * k, 0.22f * k, 1.1f, 0.8f}, now);
        Burst(EnemyCentre(), {Color::Rgb(0xfff6c0), 10, 1.6f * k, 0.16f, 0.8f, 1.4f}, now);
        if (enemy_->IsBoss()) Burst(EnemyCentre(), {Color::Rgb(0xff5a4a), 24, 4.5f * k, 0.2f, 1.3f, 0.3f}, now);
    }
    enemyDying_ = shown->dying;
}

void BattleFieldArt::Show(const CharaShown* chara1, const CharaShown* chara2, const EnemyShown* enemy, double now) {
    if (scenery_ == nullptr) SetField(1);
    // The enemy goes first because the characters' shots aim at it and may make it flinch. It also
    // leaves `enemy_` null whenever `enemy` is null, which the unguarded reads of `enemy` below
    // rely on.
    ShowEnemy(enemy, now);
    ShowChara(1, chara1, now);
    ShowChara(2, chara2, now);
    // Posed after the characters, so a hit landing this frame already shows.
    if (enemy_ != nullptr) enemy_->Apply(now, enemy->dying, enemy->deathTime, enemy->alpha);
    bool finished = false;
    for (BurstEffect* effect : effects_) {
        if (!effect->Update(now)) {
            effect->Destroy();
            finished = true;
        }
    }
    // The pointers must leave `effects_` before the sweep, since IsDestroyed is still asked of the
    // nodes here.
    if (finished) {
        std::erase_if(effects_, [](BurstEffect* e) { return e->IsDestroyed(); });
    }
    root_->SweepDestroyed();
}

void BattleFieldArt::Fill(Render::Scene3D& scene, Render::Sky sky) {
    if (scenery_ != nullptr) scenery_->ApplyTo(scene, sky);
    scene.sky = sky;
    // Collect appends, so meshes already in the scene stay there.
    Collect(*root_, Mat4::Identity(), scene.meshes);
}

}  // namespace Velmora::Art
