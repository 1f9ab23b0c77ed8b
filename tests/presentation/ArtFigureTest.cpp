// The battle's figures: every character and enemy of the tables builds the same figure for the same
// id and shares its meshes; faces by name fall back to the normal face; animation states time out
// back to idle at their length, scaled by the speed; the field shows projectiles landing, hits and
// deaths, and clears its effects when they are over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/scene3d/MeshNode3D.h"
#include "presentation/art/BattleCharaFigure.h"
#include "presentation/art/BattleFieldArt.h"
#include "presentation/art/CharaCutinArt.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/CharaLook.h"
#include "presentation/art/EnemyFigure.h"
#include "presentation/art/FieldScenery.h"
#include "presentation/art/FigureAnimator.h"
#include "presentation/art/MeshCache.h"
#include "presentation/camerawork/CameraWorkLibrary.h"
#include "presentation/camerawork/CharaAnimator.h"
#include "support/HeadlessTest.h"

namespace Velmora::Art {
namespace {

using Spatial::MeshNode3D;
using Spatial::Node3D;

// Names and meshes of a subtree, depth first: two figures drawn alike have the same signature.
std::string Signature(const Node3D& node) {
    // Builds the text from name, mesh id and children; a Root with one mesh child Head of id 7
    // gives "Root(Head#7(),)". The brackets keep the depth, so a child and a sibling of the same
    // name differ. Positions and materials are not part of it, and equal signatures say nothing
    // about them.
    std::string s = node.Name();
    if (const auto* mesh = dynamic_cast<const MeshNode3D*>(&node)) s += "#" + std::to_string(mesh->Mesh());
    s += "(";
    for (const auto& child : node.Children()) s += Signature(*child) + ",";
    return s + ")";
}

// The mesh of a named mesh node (0 when there is none).
Render::MeshId MeshOf(Node3D& root, const char* name) {
    // Find gives null for a missing name, and a cast of null is null again, so a missing node and
    // a node that is no mesh both end in 0.
    const auto* mesh = dynamic_cast<const MeshNode3D*>(root.Find(name));
    return mesh != nullptr ? mesh->Mesh() : 0;
}

// The node itself counts too, and hidden nodes are counted like visible ones.
int CountMeshes(const Node3D& node) {
    int n = dynamic_cast<const MeshNode3D*>(&node) != nullptr ? 1 : 0;
    for (const auto& child : node.Children()) n += CountMeshes(*child);
    return n;
}

class ArtFigureTest : public Testing::HeadlessTest {};

TEST_F(ArtFigureTest, EveryCharacterBuildsTheSameFigureForItsIdWithItsSpeciesParts) {
    const auto& table = Master::MasterDataManager::Instance().BattleCharaMaster().param;
    // Fatal, since the loop over an empty table would check nothing and still pass.
    ASSERT_EQ(table.size(), 20u);
    std::set<Render::MeshId> heads;
    for (const auto& row : table) {
        SCOPED_TRACE(row.ResourceName());
        auto figure = BuildBattleCharaFigure(row.Id());
        ASSERT_FALSE(figure->Children().empty());
        // Sequences reach the animation through the first child.
        auto* animator = dynamic_cast<CameraWork::CharaAnimator*>(figure->Children().front().get());
        ASSERT_NE(animator, nullptr);
        // Played through the generic interface and read back from the figure's own model, which
        // proves that the first child passes the call on.
        animator->PlayState("Bow");
        EXPECT_EQ(figure->Model().CurrentState(), "Bow");
        auto* face = dynamic_cast<MeshNode3D*>(figure->Find("face"));
        ASSERT_NE(face, nullptr);
        EXPECT_NE(face->Material().texture, 0u);
        EXPECT_NE(figure->Find("Hand_R"), nullptr);
        const int species = row.Species();
        // Comparing two truths checks both directions: species 4 must have no legs, and the rest
        // must have them. The staff and the halo are tested the same way.
        EXPECT_EQ(figure->Find("Leg_L") == nullptr, species == 4) << "ghosts float without legs";
        EXPECT_EQ(figure->Find("Staff") != nullptr, species == 5) << "magicians carry a staff";
        EXPECT_EQ(figure->Find("Halo") != nullptr, species == 6) << "gods wear a halo";
        // Collected over the table; a head shared by two characters, or missing on two, would
        // leave the set smaller than the table.
        heads.insert(MeshOf(*figure, "Head"));

        // Read after the first build, so whatever the second build registers would raise the
        // count. Equal signatures need equal mesh ids, which the second figure can have only by
        // sharing the meshes of the first.
        const int64_t built = MeshCache::Instance().MeshesBuilt();
        auto again = BuildBattleCharaFigure(row.Id());
        EXPECT_EQ(Signature(*again), Signature(*figure));
        EXPECT_EQ(MeshCache::Instance().MeshesBuilt(), built) << "a rebuilt figure registers nothing new";
    }
    EXPECT_EQ(heads.size(), table.size()) << "each character has a head of its own";
}

TEST_F(ArtFigureTest, FacesByNameFallBackToTheNormalFace) {
    auto figure = BuildBattleCharaFigure(3);
    // Taken before ShowFace is called: a new figure starts with the normal face.
    const Render::TextureId normal = figure->FaceTexture();
    figure->ShowFace("Attack");
    const Render::TextureId attack = figure->FaceTexture();
    figure->ShowFace("Wink");
    const Render::TextureId wink = figure->FaceTexture();
    // Asked for while the wink is showing, so the fallback has to change the texture; an ignored
    // call would leave the wink and fail.
    figure->ShowFace("NoSuchFace");
    EXPECT_EQ(figure->FaceTexture(), normal);
    EXPECT_NE(attack, normal);
    EXPECT_NE(wink, normal);
    EXPECT_NE(wink, attack);
    // Each named face is a picture of its own.
    const CharaLook look = figure->Look();
    // Compares painted pixels rather than texture ids, which would differ even for two names with
    // the same picture.
    const auto plain = CharaFaces::Paint(look, CharaFaces::kNormal);
    for (const char* named : CharaFaces::kNamed) {
        EXPECT_NE(CharaFaces::Paint(look, named).rgba, plain.rgba) << named;
    }
    EXPECT_EQ(CharaFaces::Paint(look, "NoSuchFace").rgba, plain.rgba);
}

TEST_F(ArtFigureTest, EveryFaceAndPoseTheCharactersSequencesAskForIsDrawn) {
    int checked = 0;
    // Goes through the embedded camera sequences, so a face or pose name added there without a
    // drawing fails here instead of falling back unnoticed in a battle.
    for (const auto& file : CameraWork::CameraWorkLibrary::EmbeddedFiles()) {
        auto sequence = CameraWork::CameraWorkLibrary::Load("CameraWork/" + std::string(file.name));
        ASSERT_TRUE(sequence) << file.name << ": " << sequence.error();
        for (const auto& action : (*sequence)->cameraWorkList) {
            SCOPED_TRACE(testing::Message() << file.name);
            if (action.actionType == CameraWork::CameraWorkActionType::ChangeCharaFace) {
                // Resolve returns a name it knows unchanged and another name for one it does not,
                // so equality means the face exists.
                EXPECT_EQ(CharaFaces::Resolve(action.textureName), action.textureName) << "no such face";
                ++checked;
            }
            if (action.actionType == CameraWork::CameraWorkActionType::Animation) {
                // Play would only log an unknown state and carry on with the old one, so the name
                // is looked up directly.
                EXPECT_TRUE(FigureAnimator::HasState(action.animationName)) << action.animationName;
                ++checked;
            }
        }
    }
    // Guards against passing with nothing looked at, as when no sequence holds either kind of
    // action.
    EXPECT_GT(checked, 0);
}

TEST_F(ArtFigureTest, TimedStatesReturnToIdleAtTheirLengthScaledBySpeed) {
    struct Case {
        const char* state;
        float speed;
        double endsAfter;
    };
    // The time shown is the length divided by the speed: 0.7 / 0.5 = 1.4 for the attack, and 0.45
    // at speed 2 for a jump of 0.9. An endsAfter of 0 marks a state that does not time out.
    const Case cases[] = {{"Atk1", 1, 0.7}, {"Atk1", 0.5f, 1.4}, {"Jump", 2, 0.45}, {"Shot", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " at speed " << c.speed);
        FigureAnimator animator;
        animator.SetSpeed(c.speed, 10);
        // Starting at 10 instead of 0 shows that the length counts from the moment of Play, not
        // from the clock's zero.
        animator.Play(c.state, 10);
        if (c.endsAfter == 0) {
            EXPECT_EQ(animator.CurrentState(1000), c.state) << "holds until replaced";
            continue;
        }
        // A hundredth of a second on either side pins the end without asking for the exact
        // instant: 10.69 is still the attack, 10.71 is idle.
        EXPECT_EQ(animator.CurrentState(10 + c.endsAfter - 0.01), c.state);
        EXPECT_EQ(animator.CurrentState(10 + c.endsAfter + 0.01), FigureAnimator::kIdle);
    }
    // An unknown state is logged and leaves the playing one alone.
    FigureAnimator animator;
    animator.Play("Shot", 0);
    // Clears earlier lines so that a match can only come from the call below.
    Log::ClearRecent();
    animator.Play("Moonwalk", 1);
    EXPECT_EQ(animator.CurrentState(1), "Shot");
    bool logged = false;
    for (const auto& line : Log::Recent()) logged = logged || line.find("Moonwalk") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ArtFigureTest, ASwitchBlendsFromThePoseShownLast) {
    FigureAnimator animator;
    animator.Play("SpellCard", 0);
    // Sampled at the instant of the switch and before it, to have the pose that the new state must
    // blend from.
    const FigurePose raised = animator.PoseAt(2.0, false);
    animator.Play("Atk1", 2.0);
    // The same time as the sample above but after Play. With no time passed the blend has not
    // moved, so the arms and the height must match.
    const FigurePose start = animator.PoseAt(2.0, false);
    EXPECT_NEAR(start.armL.x, raised.armL.x, 1e-3f) << "no jump at the switch";
    EXPECT_NEAR(start.offset.y, raised.offset.y, 1e-3f);
    // Just past the blend, where the old pose no longer has a share.
    const FigurePose later = animator.PoseAt(2.0 + FigureAnimator::kBlendSeconds + 0.05, false);
    // A raised arm has the lower x angle here, so coming down by more than 90 degrees makes the
    // value larger.
    EXPECT_GT(later.armL.x, raised.armL.x + 90) << "the raised arms have come down";
}

TEST_F(ArtFigureTest, EnemiesTakeTheirSpeciesScaleBossMarkAndHover) {
    const auto& table = Master::MasterDataManager::Instance().EnemyMaster().param;
    std::set<Render::MeshId> bodies;
    for (const auto& row : table) {
        SCOPED_TRACE(row.ResourceName());
        auto enemy = BuildEnemyFigure(row.Id(), 1.5f, false);
        EXPECT_EQ(enemy->Species(), row.Species());
        // The size goes on a node of its own, which leaves the scale of the model inside free for
        // the squash at death.
        EXPECT_EQ(enemy->Find("Scaled")->LocalScale(), (Vec3{1.5f, 1.5f, 1.5f}));
        EXPECT_EQ(enemy->Find("BossRing"), nullptr);
        bodies.insert(MeshOf(*enemy, "Body"));
        Node3D* model = enemy->Find("Model");
        // Sampled at three times, since a hovering model may bob and one instant could hit a lucky
        // height.
        for (double t : {0.0, 0.7, 1.9}) {
            enemy->Apply(t, false, 0, 1);
            const bool hovers = row.IsFlying() || row.Species() == 3;
            // An equality again: those that neither fly nor are of species 3 must stay at or below
            // 0.1 as well.
            EXPECT_EQ(model->LocalPosition().y > 0.1f, hovers) << "at " << t;
        }
    }
    EXPECT_EQ(bodies.size(), table.size());
    auto boss = BuildEnemyFigure(9, 2.0f, true);
    EXPECT_NE(boss->Find("BossRing"), nullptr);
    // Id and scale are the same on both sides, so the difference comes from the boss flag alone.
    EXPECT_GT(boss->Height(), BuildEnemyFigure(9, 2.0f, false)->Height());
    // Dying: squashed, and the opacity reaches every part.
    boss->Apply(5, true, 0.8f, 0.25f);
    EXPECT_LT(boss->Find("Model")->LocalScale().y, 0.5f);
    auto* body = dynamic_cast<MeshNode3D*>(boss->Find("Body"));
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Material().color.a, 0.25f);
}

TEST_F(ArtFigureTest, FieldsBuildForEveryTableRowAndLightForTheirSky) {
    std::set<Render::MeshId> grounds;
    for (const auto& row : Master::MasterDataManager::Instance().FieldMaster().param) {
        auto field = BuildFieldScenery(row.Id());
        EXPECT_EQ(field->Name(), row.ResourceName());
        // Fields are told apart by their props mesh; two rows that shared one would bring the set
        // below 5.
        grounds.insert(MeshOf(*field, "Props"));
    }
    EXPECT_EQ(grounds.size(), 5u);
    auto field = BuildFieldScenery(2);
    const auto legacy = field->LightingFor(Render::Sky::Legacy);
    EXPECT_TRUE(legacy.fog.enabled);
    EXPECT_FLOAT_EQ(legacy.fog.start, 15);
    EXPECT_FLOAT_EQ(legacy.fog.end, 80);
    EXPECT_EQ(field->LightingFor(static_cast<Render::Sky>(7)).fog.start, legacy.fog.start)
        << "unknown skies are legacy";
    EXPECT_LT(field->LightingFor(Render::Sky::Night).fog.end, field->LightingFor(Render::Sky::Noon).fog.end)
        << "the night closes in";
    // The shadow switch of the settings survives the field's lighting.
    Render::Scene3D scene;
    scene.light.shadows = false;
    // ApplyTo writes the field's lighting into a scene that already holds settings, and must leave
    // the shadow flag as it found it.
    field->ApplyTo(scene, Render::Sky::Noon);
    EXPECT_FALSE(scene.light.shadows);
    // An unknown field still shows a field.
    EXPECT_GT(CountMeshes(*BuildFieldScenery(99)), 1);
}

TEST_F(ArtFigureTest, TheCutInPortraitIsEachCharacterInItsFiguresColours) {
    // Counts the solid pixels close to a colour. The differences of the three channels are added
    // up and may reach 12: an error of 4 in each still counts, while 5, 4 and 4 do not.
    auto near = [](const Render::TextureData& picture, Color c) {
        int count = 0;
        for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
            // Leaves out clear and half-clear pixels, whose stored colour is not what would be
            // seen.
            if (picture.rgba[i + 3] < 250) continue;
            const int d = std::abs(picture.rgba[i] - static_cast<int>(c.r * 255)) +
                          std::abs(picture.rgba[i + 1] - static_cast<int>(c.g * 255)) +
                          std::abs(picture.rgba[i + 2] - static_cast<int>(c.b * 255));
            count += d <= 12 ? 1 : 0;
        }
        return count;
    };
    // Pictures told apart by a hash of their pixels.
    auto hash = [](const std::vector<uint8_t>& bytes) {
        uint64_t h = 1469598103934665603ull;
        // Each byte is mixed in and multiplied on, with unsigned overflow wrapping as the language
        // defines. The order of the bytes therefore matters, and the same colours in other places
        // give another value.
        for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
        return h;
    };
    std::set<uint64_t> pictures;
    for (const auto& row : Master::MasterDataManager::Instance().BattleCharaMaster().param) {
        SCOPED_TRACE(row.Name());
        const Render::TextureData picture = Art::CharaCutinArt::Paint(row.Id());
        ASSERT_EQ(picture.width, Art::CharaCutinArt::kSize);
        const Art::CharaLook look = Art::CharaCutinArt::LookOf(row.Id());
        const int area = picture.width * picture.height;
        // Shares of the whole picture, clear parts included: a twentieth is 5 percent and a
        // fiftieth 2. They are low bounds that still fail if a colour is missing or appears only
        // in traces.
        EXPECT_GT(near(picture, look.hair), area / 20) << "the hair";
        EXPECT_GT(near(picture, look.outfit), area / 50) << "the outfit";
        EXPECT_GT(near(picture, look.skin), area / 20) << "the face";
        // Index 3 is the alpha of the first pixel, a corner of the picture.
        EXPECT_EQ(picture.rgba[3], 0) << "a clear background: the band shows around her";
        pictures.insert(hash(picture.rgba));
    }
    // As many hashes as rows means that no two characters share a portrait.
    EXPECT_EQ(pictures.size(), Master::MasterDataManager::Instance().BattleCharaMaster().param.size());
}

// Holds one BattleFieldArt and the records that describe what it should show. A test changes the
// records and calls Show with a later time; the art compares them with what it showed before and
// starts sparks, bursts or rebuilds from the difference. Times must therefore go forward, and a
// change between two calls to Show counts as one event.
class ArtBattleFieldTest : public Testing::HeadlessTest {
protected:
    BattleFieldArt art;
    BattleFieldArt::CharaShown chara;
    BattleFieldArt::EnemyShown enemy;
    // Only the addresses matter: they stand for two different enemies, even when both have the
    // same enemyId.
    int token1 = 0, token2 = 0;

    void SetUp() override {
        HeadlessTest::SetUp();
        chara.charaId = 1;
        enemy.enemyId = 1;
        enemy.identity = &token1;
    }
    // The second character slot stays empty in these tests, so Chara(2) is null.
    void Show(double now) { art.Show(&chara, nullptr, &enemy, now); }
};

TEST_F(ArtBattleFieldTest, ALandedProjectileSparksAndTheEnemyFlinches) {
    Show(0);
    ASSERT_NE(art.Chara(1), nullptr);
    EXPECT_EQ(art.Chara(2), nullptr);
    chara.animation = "Atk1";
    chara.face = "Attack";
    // This has to be shown once as flying, because the landing is recognised by the flag going
    // from true to false between two calls.
    chara.projectileFlying = true;
    chara.projectileProgress = 0.5f;
    Show(0.3);
    EXPECT_EQ(art.Chara(1)->Model().CurrentState(), "Atk1");
    EXPECT_EQ(art.Chara(1)->FaceName(), "Attack");
    Node3D* projectile = art.Root().Find("Projectile");
    ASSERT_NE(projectile, nullptr);
    EXPECT_TRUE(projectile->Visible());
    // Nothing sparks while the projectile is still on its way.
    EXPECT_EQ(art.EffectCount(), 0u);
    chara.projectileFlying = false;
    Show(0.5);
    // The node is hidden and not removed, so the pointer found during the flight can still be read
    // here.
    EXPECT_FALSE(projectile->Visible());
    EXPECT_EQ(art.EffectCount(), 1u);
    // Pushed back by the hit, then back in place.
    const float z = art.Enemy()->Find("Model")->LocalPosition().z;
    EXPECT_LT(z, 0);
    // One and a half seconds after the landing, long enough for both the sparks and the flinch to
    // end.
    Show(2.0);
    // Compared exactly: the push ends at zero and does not merely fade towards it.
    EXPECT_EQ(art.Enemy()->Find("Model")->LocalPosition().z, 0);
    EXPECT_EQ(art.EffectCount(), 0u) << "sparks are gone after their lifetime";
    EXPECT_EQ(art.Root().Find("Burst"), nullptr);
}

TEST_F(ArtBattleFieldTest, ADeathBurstsOnceAndTheNextEnemyIsANewFigure) {
    Show(0);
    EnemyFigure* first = art.Enemy();
    enemy.dying = true;
    // The first call that sees the dying flag starts the burst.
    Show(1);
    const size_t bursts = art.EffectCount();
    EXPECT_GT(bursts, 0u);
    enemy.deathTime = 0.1f;
    // Dying is still set and the effects have not run out after 0.1 s, so a second burst would
    // raise the count.
    Show(1.1);
    EXPECT_EQ(art.EffectCount(), bursts) << "one burst per death";
    // The ladder may bring the same kind again: a new enemy is a new figure all the same.
    enemy.dying = false;
    enemy.deathTime = 0;
    // The enemyId is unchanged; the new address alone announces another enemy.
    enemy.identity = &token2;
    Show(3);
    EXPECT_NE(art.Enemy(), nullptr);
    // The squash of the death would show as a smaller y, so a scale of exactly 1 means nothing
    // carried over from the dead one.
    EXPECT_EQ(art.Enemy()->Find("Model")->LocalScale(), (Vec3{1, 1, 1}));
    (void)first;
    // Changing the character rebuilds its figure; an empty slot removes it.
    chara.charaId = 2;
    Show(3.1);
    EXPECT_EQ(art.Chara(1)->CharaId(), 2);
    // An empty slot is a null pointer. Clearing all three removes the figures and also the
    // projectile node that belonged to the character.
    art.Show(nullptr, nullptr, nullptr, 3.2);
    EXPECT_EQ(art.Chara(1), nullptr);
    EXPECT_EQ(art.Enemy(), nullptr);
    EXPECT_EQ(art.Root().Find("Projectile"), nullptr);
}

TEST_F(ArtBattleFieldTest, FillDrawsTheFieldTheFiguresAndTheSkyWithSeeThroughCharacters) {
    art.SetField(3);
    chara.alpha = 0.5f;
    chara.seeThrough = true;
    Show(0);
    Render::Scene3D scene;
    art.Fill(scene, Render::Sky::Evening);
    EXPECT_EQ(scene.sky, Render::Sky::Evening);
    EXPECT_TRUE(scene.fog.enabled);
    int seeThrough = 0;
    for (const auto& m : scene.meshes) seeThrough += m.material.seeThrough ? 1 : 0;
    // Equality holds in both directions: the character's parts are all see-through, and no part of
    // the field or the enemy is.
    EXPECT_EQ(seeThrough, CountMeshes(*art.Chara(1)));
    const size_t withField = scene.meshes.size();
    art.SetField(3);  // the same field is kept
    // A second scene that starts empty, so both counts come from one fill each; had the field been
    // added twice, this one would be larger.
    Render::Scene3D again;
    art.Fill(again, Render::Sky::Evening);
    EXPECT_EQ(again.meshes.size(), withField);
}

}  // namespace
}  // namespace Velmora::Art
