#include "presentation/art/SuppressionEnemyArt.h"

#include <string>

#include "master/MasterDataManager.h"
#include "presentation/art/BattleFieldArt.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {

Render::Scene3D SuppressionEnemyArt::Scene(int suppressionEnemyId) {
    const auto* row = Master::MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId);
    BattleFieldArt art;
    art.SetField(1);
    BattleFieldArt::EnemyShown boss;
    boss.enemyId = row != nullptr ? row->EnemyId() : 0;
    boss.isBoss = true;
    // A picture at rest: the figure's idle sway caught where it stands upright.
    art.Show(nullptr, nullptr, &boss, 0);
    Render::Scene3D scene;
    scene.enabled = true;
    art.Fill(scene, Render::Sky::Evening);
    // Framed on the figure whatever its size: its whole height fills about four fifths of the picture,
    // from in front of it (it faces the fighters at the near end) and a little to one side.
    const EnemyFigure* figure = art.Enemy();
    const float height = figure != nullptr ? figure->Height() : 1.5f;
    const float lift = figure != nullptr && figure->IsFlying() ? 0.6f : 0.0f;
    const Vec3 centre{0, lift + height * 0.5f, 5};
    scene.camera.fieldOfViewDegrees = 38;
    const float distance = height * 1.4f + 0.4f;
    scene.camera.position = {centre.x + distance * 0.32f, centre.y + height * 0.12f, centre.z - distance};
    scene.camera.target = centre;
    return scene;
}

Render::TextureId SuppressionEnemyArt::Texture(int suppressionEnemyId) {
    return MeshCache::Instance().SceneTexture(
        "thumbnail/suppression/" + std::to_string(suppressionEnemyId),
        [suppressionEnemyId] { return Scene(suppressionEnemyId); }, kSize, kSize);
}

}  // namespace Velmora::Art
