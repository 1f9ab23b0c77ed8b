// Reading sequences from their content files: defaults for what is left out, names for enumerations,
// and a clear error naming the place of anything that cannot be played as written.
#include <gtest/gtest.h>

#include "presentation/camerawork/CameraWorkLibrary.h"
#include "presentation/camerawork/CameraWorkReader.h"

namespace CameraWork {
namespace {

// Three actions each give just a few fields, so whatever is checked beyond those must come from
// the defaults. The text is strict JSON in a raw string, which saves escaping the quotes.
TEST(CameraWorkReaderTest, FieldsLeftOutKeepTheirDefaults) {
    auto parsed = CameraWorkReader::Parse(R"({"cameraWorkList": [
        {"actionType": "CameraMove", "delayBeforeStart": 0.5, "duration": 1, "easeType": "EaseOut",
         "cameraMoveType": "Circle", "isClockwise": true, "cameraToPos": [1, 2, 3]},
        {"actionType": "Sound", "soundData": {"clip": "bell_hit", "localPitch": 1.2}},
        {"actionType": "AnimationObject", "spawnTemplate": {"name": "Rig", "realTime": true, "spin": [0, 90, 0],
         "children": [{"name": "Eye", "shape": "Sphere", "position": [0, 1, -2]}]}}]})");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // Refers into parsed, as do the references taken below, so parsed has to stay alive to the end
    // of the test.
    const CameraWorkObject& o = *parsed;
    // The text holds no cameraWorkLength at all, so 10 is the default length of a sequence.
    EXPECT_FLOAT_EQ(o.cameraWorkLength, 10);
    // Stops the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(o.cameraWorkList.size(), 3u);
    const CameraWork& move = o.cameraWorkList[0];
    EXPECT_EQ(move.actionType, CameraWorkActionType::CameraMove);
    EXPECT_EQ(move.easeType, EaseType::EaseOut);
    EXPECT_EQ(move.cameraMoveType, CameraMoveType::Circle);
    EXPECT_TRUE(move.isClockwise);
    EXPECT_TRUE(move.isActive);
    EXPECT_FALSE(move.isRealTime);
    EXPECT_EQ(move.cameraToPos, (Velmora::Vec3{1, 2, 3}));
    EXPECT_EQ(move.cameraFromPos, (Velmora::Vec3{}));
    EXPECT_FLOAT_EQ(move.fieldOfView, 60);
    // Shake, filter and voice fields have their defaults even in a CameraMove action, so the
    // values do not depend on the action type.
    EXPECT_FLOAT_EQ(move.cameraShakeStrength, 0.02f);
    EXPECT_EQ(move.filterToColor, (Velmora::Color{1, 1, 1, 1}));
    EXPECT_EQ(move.voiceType, VoiceType::SkillVoice);
    // Sound data and spawn template may be absent, so each is asserted before it is dereferenced.
    ASSERT_TRUE(o.cameraWorkList[1].soundData);
    EXPECT_EQ(o.cameraWorkList[1].soundData->clip, "bell_hit");
    // The sound gives a clip and a pitch but no volume; a nested object gets its defaults field by
    // field, just like an action.
    EXPECT_FLOAT_EQ(o.cameraWorkList[1].soundData->localVolume, 1);
    ASSERT_TRUE(o.cameraWorkList[2].spawnTemplate);
    const VisualTemplate& rig = *o.cameraWorkList[2].spawnTemplate;
    EXPECT_TRUE(rig.realTime);
    ASSERT_EQ(rig.children.size(), 1u);
    EXPECT_EQ(rig.children[0].shape, VisualShape::Sphere);
    // The count includes the template itself: one for Rig and one for its child Eye make 2.
    EXPECT_EQ(rig.NodeCount(), 2);
}

// Each text has one thing wrong, and the error has to contain the given part. Most parts carry the
// path to the field, with list indexes counted from 0, so that an author of content can find the
// place.
TEST(CameraWorkReaderTest, WhatCannotBePlayedAsWrittenIsAnErrorThatSaysWhere) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Some rows test limits. 18446744073709551615 is the largest unsigned 64-bit number, too large
    // for a signed one. 1e39 and -1e308 are finite as doubles but lie beyond the float range of
    // about 3.4e38, so they would turn infinite when narrowed. In the row with "duration": "1" an
    // empty action comes first, which shows that {} is accepted and that the index 1 is counted
    // properly. The colour row fails at index 3, its fourth component, which is 2.
    const Case cases[] = {
        {"{", "not a JSON text"},
        {"[]", "expected an object"},
        {R"({"cameraWorkLenght": 3})", "cameraWorkLenght: unknown field"},
        {R"({"cameraWorkLength": -1})", "cameraWorkLength: expected 0 or more seconds"},
        {R"({"cameraWorkList": [{"actionType": "CameraZoom"}]})", "cameraWorkList[0].actionType: unknown name"},
        {R"({"cameraWorkList": [{"actionType": 5}]})", "cameraWorkList[0].actionType: expected a name"},
        {R"({"cameraWorkList": [{}, {"duration": "1"}]})", "cameraWorkList[1].duration: expected a number"},
        {R"({"cameraWorkList": [{"cameraToPos": [1, 2]}]})", "cameraWorkList[0].cameraToPos: expected a list of 3"},
        {R"({"cameraWorkList": [{"filterToColor": [1, 0, 0, 2]}]})", "cameraWorkList[0].filterToColor[3]"},
        {R"({"cameraWorkList": [{"delayBeforeStart": -0.5}]})", "delayBeforeStart: expected 0 or more seconds"},
        {R"({"cameraWorkList": [{"actionType": "Sound"}]})", "a Sound action needs its soundData"},
        {R"({"cameraWorkList": [{"actionType": "Sound", "soundData": {}}]})", "a sound needs its clip"},
        {R"({"cameraWorkList": [{"actionType": "Instantiate"}]})", "Instantiate needs its spawnTemplate"},
        {R"({"cameraWorkList": [{"actionType": "InstantiateOnAnimation", "spawnTemplate": {}}]})",
         "needs its nullName"},
        {R"({"cameraWorkList": [{"actionType": "CameraShake", "cameraShakeCountInterval": 0}]})", "1 or more"},
        {R"({"cameraWorkList": [{"actionType": "CameraShake", "cameraShakeCountInterval": 1.5}]})", "a whole number"},
        {R"({"cameraWorkList": [{"actionType": "CameraShake", "cameraShakeCountInterval": 18446744073709551615}]})",
         "cameraShakeCountInterval: whole number out of range"},
        {R"({"cameraWorkList": [{"duration": 1e39}]})", "duration: expected a finite number"},
        {R"({"cameraWorkList": [{"cameraToPos": [0, -1e308, 0]}]})", "cameraToPos[1]: expected a finite number"},
        {R"({"cameraWorkList": [{"actionType": "CameraFov", "fieldOfView": 0}]})", "fieldOfView must lie"},
        {R"({"cameraWorkList": [{"actionType": "ChangeCharaFace"}]})", "needs its textureName"},
        {R"({"cameraWorkList": [{"actionType": "SwitchAnimationCamera"}]})", "needs cameraPosName or cameraAimName"},
        {R"({"cameraWorkList": [{"actionType": "Instantiate", "spawnTemplate": {"shape": "Star"}}]})",
         "spawnTemplate.shape: unknown name"},
        {R"({"cameraWorkList": [{"actionType": "Instantiate", "spawnTemplate": {"children": [{"colour": 1}]}}]})",
         "spawnTemplate.children[0].colour: unknown field"},
    };
    for (const Case& c : cases) {
        auto parsed = CameraWorkReader::Parse(c.text);
        // An accepted text ends the whole test here, since there is no error to read on the next
        // line; a wrong message merely fails its own row and the loop goes on.
        ASSERT_FALSE(parsed.ok()) << c.text;
        // Searches for a part of the message, so the wording around it may change without breaking
        // the row.
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << c.text << " gave: " << parsed.error();
    }
}

// Templates contain templates, so the reader needs a depth limit of its own. This test shows that
// 13 levels are too many; it does not fix where exactly the limit lies.
TEST(CameraWorkReaderTest, DeeplyNestedTemplatesAreRefused) {
    std::string nested = R"({"name": "leaf"})";
    // Each pass wraps the text so far as the single child of a new template. Twelve passes around
    // the leaf give 13 levels, and the brackets stay balanced, so the refusal comes from the depth
    // and not from broken JSON.
    for (int i = 0; i < 12; ++i) nested = R"({"children": [)" + nested + "]}";
    auto parsed = CameraWorkReader::Parse(R"({"cameraWorkList": [{"actionType": "Instantiate", "spawnTemplate": )" +
                                          nested + "}]}");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("nest too deep"), std::string::npos);
}

// A path is the folder, the resource name and the kind of attack joined together, as in
// "CameraWork/" + "Hiyori" + "SpecialSkill".
TEST(CameraWorkReaderTest, SequencesAreAddressedByKindAndResourceName) {
    using CommonLibrary::BattleAttackType;
    EXPECT_EQ(CameraWorkLibrary::SkillCameraWorkPath("Hiyori", BattleAttackType::Skill), "CameraWork/HiyoriSkill");
    EXPECT_EQ(CameraWorkLibrary::SkillCameraWorkPath("Hiyori", BattleAttackType::SpecialSkill),
              "CameraWork/HiyoriSpecialSkill");
    // A normal attack has no sequence of its own, so asking for one is an error and not an empty
    // sequence.
    EXPECT_FALSE(CameraWorkLibrary::LoadSkillCameraWork("Hiyori", BattleAttackType::Normal).ok());
    auto missing = CameraWorkLibrary::Load("CameraWork/NobodySkill");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("no such camera-work sequence"), std::string::npos);
    // A path outside the CameraWork folder is refused, although the last part is the name of a
    // sequence that does exist there.
    EXPECT_FALSE(CameraWorkLibrary::Load("Bgm/HiyoriSkill").ok());
    // Needs the real content: this sequence has to be present and to parse without error, so a
    // mistake in its file shows up here too.
    auto first = CameraWorkLibrary::Load("CameraWork/HiyoriSkill");
    ASSERT_TRUE(first.ok()) << first.error();
    // Compares addresses, not contents: the second load must hand out the very object of the
    // first. Whoever changes the object therefore changes it for the other holders as well.
    EXPECT_EQ(first->get(), CameraWorkLibrary::Load("CameraWork/HiyoriSkill")->get());  // read once
}

}  // namespace
}  // namespace CameraWork
