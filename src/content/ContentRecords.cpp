/*
 * Scans the face list in order with a case-sensitive match; an empty list gives the normal face.
 */
#include "content/ContentRecords.h"

namespace Velmora {

Render::TextureId BattleCharaInfoAsset::GetFaceTextureByName(const std::string& faceName) const {
    for (const FaceTextureEntry& entry : faceTextureList) {
        if (entry.Name == faceName) return entry.FaceTexture;
    }
    return normalFaceTexture;
}

}  // namespace Velmora
