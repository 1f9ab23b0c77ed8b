#pragma once
// The battle fields' thumbnails: each field's own scenery, drawn small from above the fighting ground
// under the noon sky, once per field.
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class FieldThumbnailArt {
public:
    // Pixels of the picture; shown at 144 × 84 design units, so it stays sharp on large windows.
    static constexpr int kWidth = 288;
    static constexpr int kHeight = 168;

    // A field's scenery with nobody on it under `sky`, seen from the default camera.
    static Render::Scene3D EmptyField(int fieldId, Render::Sky sky);
    // The scene of an empty field, as the thumbnail shows it.
    static Render::Scene3D Scene(int fieldId);
    static Render::TextureId Texture(int fieldId);
};

}  // namespace Velmora::Art
