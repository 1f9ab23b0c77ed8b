#pragma once
// The scenery of a battle field: the ground, the props around the fighting ground (lanterns on a hill,
// a misty lake shore, a harbour town, a clock-tower courtyard, a market above the clouds) and the
// lighting and fog that suit the chosen sky. Props stand in a ring clear of the fighters and the
// camera's orbit. The same field id always builds the same scenery.
#include <memory>
#include <string>

#include "platform/RenderFrame.h"
#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Art {

class FieldScenery : public Spatial::Node3D {
public:
    struct Lighting {
        Render::DirectionalLight light;
        Render::Fog fog;
    };

    FieldScenery(std::string name, int fieldId) : Spatial::Node3D(std::move(name)), fieldId_(fieldId) {}

    int FieldId() const { return fieldId_; }
    // The light and fog of this field under a sky (Legacy or any unknown value: the simple light,
    // fog from 15 to 80 units). Under noon, evening and night the renderer takes the sun and the fog
    // colour from the sky itself; the field's intensity and fog distances still hold.
    Lighting LightingFor(Render::Sky sky) const;
    // Puts the lighting into a scene and lights the lamps at night.
    void ApplyTo(Render::Scene3D& scene, Render::Sky sky);

    // Builder use.
    void Attach(Spatial::MeshNode3D* lamps, Color fogTint) {
        lamps_ = lamps;
        fogTint_ = fogTint;
    }

private:
    int fieldId_;
    Spatial::MeshNode3D* lamps_ = nullptr;
    Color fogTint_;
};

// The scenery of a field of the tables (an unknown id gets the first field's look).
std::unique_ptr<FieldScenery> BuildFieldScenery(int fieldId);
// The sceneries there are: the lantern hill, the lake shore, the harbour town and two more (1–5).
inline constexpr int kSceneryLooks = 5;
// The scenery a field of the tables is built as.
int SceneryLookOf(int fieldId);
// A field's figure in one of the sceneries (a field from a content bundle names its scenery).
std::unique_ptr<FieldScenery> BuildFieldScenery(int fieldId, int sceneryLook, const std::string& name);

}  // namespace Velmora::Art
