#pragma once
// A battle character on the field, built from primitives in its own palette: the figure node (what the
// battle places and camera work focuses on), its first child the animated model, the face drawn on
// the head, the normal attack's projectile. The same id always builds the same figure.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/Node3D.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/CharaModel.h"

namespace Velmora::Art {

class BattleCharaFigure : public Spatial::Node3D {
public:
    BattleCharaFigure(std::string name, int charaId, CharaLook look);

    int CharaId() const { return charaId_; }
    const CharaLook& Look() const { return look_; }
    CharaModel& Model() { return *model_; }

    // Shows a face by name ("Normal", "Attack" or a named face; others show the normal face).
    void ShowFace(std::string_view name);
    const std::string& FaceName() const { return face_; }
    Render::TextureId FaceTexture() const;
    // The figure's opacity; see-through shading while a skill plays.
    void SetOpacity(float alpha, bool seeThrough);
    // Where projectiles leave from and effects anchor, in world space.
    Vec3 HandPosition() const;

    // Builder use.
    void Attach(CharaModel* model, Spatial::MeshNode3D* face, std::vector<Spatial::MeshNode3D*> parts);

private:
    int charaId_;
    CharaLook look_;
    CharaModel* model_ = nullptr;
    Spatial::MeshNode3D* faceNode_ = nullptr;
    std::vector<Spatial::MeshNode3D*> parts_;
    std::string face_;
    float alpha_ = 1;
    bool seeThrough_ = false;
};

// The figure of a battle character of the tables (an unknown id gets a figure drawn from the id).
std::unique_ptr<BattleCharaFigure> BuildBattleCharaFigure(int charaId);
// The figure of a character in the look given (a look from a content bundle).
std::unique_ptr<BattleCharaFigure> BuildBattleCharaFigure(int charaId, const CharaLook& look, const std::string& name);

}  // namespace Velmora::Art
