#include "presentation/art/TitleBgArt.h"

#include <array>
#include <string>

#include "presentation/art/BattleFieldArt.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

// One variant's picture: which field under which sky, who stands in it, and from where it is seen.
struct TitleScene {
    std::string_view resourceName;
    int fieldId;
    Render::Sky sky;
    std::array<int, 2> cast;       // battle character ids
    std::array<Vec3, 2> standing;  // where they stand
    Vec3 facing;                   // the point they turn to
    Vec3 camera, target;
    float fieldOfView;
    Color filter;  // over the whole picture; alpha 0: none
};

constexpr Color kNoFilter{0, 0, 0, 0};
constexpr std::array<TitleScene, 4> kScenes{{
    // The harbour street in the morning, down to the quay and the lighthouse.
    {"TitleHarborMorning", 3, Render::Sky::Noon, {1, 2}, {Vec3{-0.8f, 0, 3.0f}, Vec3{0.85f, 0, 3.5f}},
     Vec3{0, 0, -8}, Vec3{0, 1.9f, -5.5f}, Vec3{0.5f, 2.3f, 30}, 72, kNoFilter},
    // Up the lantern-lined way to the hill's great lantern as the sun goes down.
    {"TitleLanternDusk", 1, Render::Sky::Evening, {1, 4}, {Vec3{-0.8f, 0, 3.4f}, Vec3{0.8f, 0, 3.0f}},
     Vec3{0, 0, -8}, Vec3{0, 1.8f, -5.5f}, Vec3{0, 2.4f, 40}, 72, kNoFilter},
    // The market above the clouds after midnight, its lanterns lit and the ovens still warm.
    {"TitleMidnightBakery", 5, Render::Sky::Night, {3, 2}, {Vec3{0.8f, 0, 3.0f}, Vec3{-0.85f, 0, 3.5f}},
     Vec3{0, 0, -8}, Vec3{0, 1.8f, -5.5f}, Vec3{0, 2.6f, 30}, 72, kNoFilter},
    // The courtyard of the sleeping clock tower under a sky that cannot make up its mind.
    {"TitleFickleSky", 4, Render::Sky::Noon, {4, 3}, {Vec3{-0.05f, 0, -3.2f}, Vec3{1.6f, 0, -2.8f}},
     Vec3{2.5f, 0, -20}, Vec3{2.5f, 1.8f, -12}, Vec3{-4.5f, 4.2f, 24}, 72, Color{0.62f, 0.56f, 0.78f, 0.22f}},
}};
constexpr size_t kDuskLook = 1;

const TitleScene* FindScene(std::string_view resourceName) {
    for (const auto& s : kScenes) {
        if (s.resourceName == resourceName) return &s;
    }
    return nullptr;
}

}  // namespace

bool TitleBgArt::HasLook(std::string_view resourceName) { return FindScene(resourceName) != nullptr; }

Render::Scene3D TitleBgArt::Scene(std::string_view resourceName) {
    const TitleScene* found = FindScene(resourceName);
    const TitleScene& look = found != nullptr ? *found : kScenes[kDuskLook];
    BattleFieldArt art;
    art.SetField(look.fieldId);
    art.SetPlaces(look.standing[0], look.standing[1], look.facing);
    BattleFieldArt::CharaShown first, second;
    first.charaId = look.cast[0];
    second.charaId = look.cast[1];
    // At rest: the idle sway caught where they stand upright.
    art.Show(&first, &second, nullptr, 0);
    Render::Scene3D scene;
    scene.enabled = true;
    art.Fill(scene, look.sky);
    scene.camera.position = look.camera;
    scene.camera.target = look.target;
    scene.camera.fieldOfViewDegrees = look.fieldOfView;
    scene.screenFilter = look.filter;
    return scene;
}

Render::TextureId TitleBgArt::Texture(std::string_view resourceName) {
    return MeshCache::Instance().SceneTexture(
        "title/" + std::string(resourceName), [resourceName] { return Scene(resourceName); }, kWidth, kHeight);
}

}  // namespace Velmora::Art
