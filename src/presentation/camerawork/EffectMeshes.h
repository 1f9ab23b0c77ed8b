#pragma once
// The primitive meshes that spawned effects draw, registered with the renderer once per run of the
// game, on first use.
#include "platform/RenderFrame.h"
#include "presentation/camerawork/VisualTemplate.h"

namespace CameraWork {

class EffectMeshes {
public:
    static EffectMeshes& Instance();
    // 0 for VisualShape::None.
    Velmora::Render::MeshId Mesh(VisualShape shape);

private:
    Velmora::Render::MeshId cube_ = 0;
    Velmora::Render::MeshId sphere_ = 0;
    Velmora::Render::MeshId cone_ = 0;
};

}  // namespace CameraWork
