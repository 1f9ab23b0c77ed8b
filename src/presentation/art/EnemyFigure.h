#pragma once
// An enemy on the field, shaped by its species (Animal, Plant, Spirit, Dragon, Angel, Shadow) with a
// little variety drawn from its id, coloured by its element, scaled by the ladder row, hovering when it
// flies. Hits make it flinch; its death squashes and spins it while it fades. The same id always
// builds the same enemy.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Art {

class EnemyFigure : public Spatial::Node3D {
public:
    EnemyFigure(std::string name, int enemyId, int species, int element, bool flying, float scale, bool boss);

    int EnemyId() const { return enemyId_; }
    int Species() const { return species_; }
    int Element() const { return element_; }
    bool IsFlying() const { return flying_; }
    float Scale() const { return scale_; }
    bool IsBoss() const { return boss_; }
    // The height of its top above the ground, scaled (for labels and bursts).
    float Height() const { return height_ * scale_; }
    // The main colour of its element (bursts and sparks).
    Color ElementColor() const { return elementColor_; }

    void Flinch(double now) { flinchAt_ = now; }
    // Poses it for game time `now`: idle motion, a flinch, or `deathTime` seconds into its death, at
    // opacity `alpha`. Called for drawn frames only.
    void Apply(double now, bool dying, float deathTime, float alpha);

    // Builder use.
    void Attach(Spatial::Node3D* model, std::vector<Spatial::MeshNode3D*> parts, Spatial::Node3D* wingL,
                Spatial::Node3D* wingR, float height, Color elementColor);

private:
    int enemyId_;
    int species_;
    int element_;
    bool flying_;
    float scale_;
    bool boss_;
    float height_ = 1;
    Color elementColor_;
    Spatial::Node3D* model_ = nullptr;
    Spatial::Node3D* wingL_ = nullptr;
    Spatial::Node3D* wingR_ = nullptr;
    std::vector<Spatial::MeshNode3D*> parts_;
    std::vector<Color> baseEmissive_;
    std::vector<float> baseAlpha_;
    double flinchAt_ = -10;
    float phase_ = 0;
};

// What an enemy's figure is shaped by: species (1–6), element (0–4) and whether it flies.
struct EnemyShape {
    int species = 1;
    int element = 0;
    bool flying = false;
};

// The figure of an enemy of the tables at the ladder row's scale; an unknown id gets an animal.
std::unique_ptr<EnemyFigure> BuildEnemyFigure(int enemyId, float scale = 1, bool isBoss = false);
// The figure of an enemy in the shape given (a shape from a content bundle).
std::unique_ptr<EnemyFigure> BuildEnemyFigure(int enemyId, const EnemyShape& shape, const std::string& name,
                                              float scale, bool isBoss);

}  // namespace Velmora::Art
