// The settings and environment pop-ups opened from the header, and what they store in the settings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "services/CloudBackupManager.h"
#include "services/ConfigFile.h"
#include "services/ReviewManager.h"
#include "services/WebPages.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Drives the header's pop-ups by taps on the headless runtime, then reads back what the taps
// changed: the shared settings, the addresses the device was asked to open, and the pop-ups on
// screen. SetUp installs the header and shows its menu, so a test can begin with a tap on a header
// button, while some open the environment pop-up straight through PopupManager. Taps that open or
// close a pop-up are followed by some running time, because the next lookup needs the new screen.
// Values a pop-up should start from are stored before it opens.
class SettingsPopupTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        HeaderManager::Install();
        CommonLibrary::GameManager::Instance();
        HeaderManager::Instance().ShowOrHideMenuUI(true);
        // Gives the shown menu half a second of frames before a test makes its first tap.
        Rt().RunSeconds(0.5);
    }
    // A toggle that is not found reads as off, so only a true result also proves that the toggle
    // exists.
    bool IsOn(const char* toggle) {
        const auto* t = ui.FindAs<UI::Toggle>(toggle);
        return t != nullptr && t->IsOn();
    }
    // Returns a reference, so a value set here reaches the same settings object the pop-ups read
    // and write.
    CommonLibrary::SettingInfo& settings() { return CommonLibrary::GameManager::Instance().SettingInfo(); }
    UiAutomation ui;
};

TEST_F(SettingsPopupTest, SlidersStartAtTheSettingsAndStoreEveryMove) {
    // The two volumes differ from each other and from the voice's untouched 0.5, so a slider tied
    // to the wrong setting shows up in the checks below.
    settings().SetBgmVolume(0.2f);
    settings().SetSeVolume(0.9f);
    ASSERT_TRUE(ui.Tap("HeaderManager/Header/ButtonRow/SettingsButton"));
    Rt().RunSeconds(0.5);
    auto* popup = PopupManager::Instance().ActivePopups().at(0);
    // Casting to a reference throws when the first active pop-up is of another type, and at(0)
    // throws when none is open, so the test fails here rather than reading a wrong object.
    auto& settingsPopup = dynamic_cast<SettingsPopupController&>(*popup);
    EXPECT_FLOAT_EQ(settingsPopup.BgmSlider().Value(), 0.2f);
    EXPECT_FLOAT_EQ(settingsPopup.SeSlider().Value(), 0.9f);
    EXPECT_FLOAT_EQ(settingsPopup.VoiceSlider().Value(), 0.5f);

    // The point is given in fractions of the slider: x 1.0 is the end that stores 1, x 0.0 the end
    // that stores 0. Nothing is closed or confirmed in between, so the value has to be stored by
    // the tap itself.
    ASSERT_TRUE(ui.TapAt("BgmSlider", {1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(settings().BgmVolume(), 1.0f);
    ASSERT_TRUE(ui.TapAt("VoiceSlider", {0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(settings().VoiceVolume(), 0.0f);
    // The effects slider was not touched, so moving the other two must leave its 0.9 alone.
    EXPECT_FLOAT_EQ(settings().SeVolume(), 0.9f);
}

TEST_F(SettingsPopupTest, TheReviewButtonAsksForAReviewAndOpensTheStorePageOrSaysItCannot) {
    struct Case {
        const char* storeUrl;
        const char* error;  // nullptr: the page opens
    };
    auto& device = *Rt().Headless();
    for (const Case& c :
         {Case{"https://store.example/velmora", nullptr}, Case{"", "ストアのページを開けませんでした。"}}) {
        SCOPED_TRACE(c.storeUrl);
        // Both cases run in the same app, so the settings and message pop-ups left by the first
        // are cleared before the header is tapped again.
        PopupManager::Instance().ClearAll();
        ReviewManager::Instance().SetStoreUrl(c.storeUrl);
        // The device's list keeps growing from case to case. Counting before the taps lets the
        // checks ask for one more entry, or for none.
        const size_t opened = device.OpenedUrls().size();
        ASSERT_TRUE(ui.Tap("SettingsButton"));
        Rt().RunSeconds(0.6);
        ASSERT_TRUE(ui.Tap("SettingsPopupController/Window/Content/ReviewButton"));
        Rt().RunSeconds(0.6);
        EXPECT_EQ(ui.Text("RequestReviewPopupController/Window/TitleBand/Title"), "レビューのお願い");
        ASSERT_TRUE(ui.Tap("RequestReviewPopupController/Window/ReviewButton"));
        Rt().RunSeconds(0.6);
        // The request closes whether or not the page opens; only what follows differs.
        EXPECT_FALSE(ui.Exists("RequestReviewPopupController"));
        if (c.error == nullptr) {
            ASSERT_EQ(device.OpenedUrls().size(), opened + 1);
            EXPECT_EQ(device.OpenedUrls().back(), c.storeUrl);
            EXPECT_FALSE(ui.Exists("OKPopupController"));
        } else {
            EXPECT_EQ(device.OpenedUrls().size(), opened);
            EXPECT_EQ(ui.Text("OKPopupController/Window/Content/Message"), c.error);
        }
    }
    EXPECT_FALSE(CommonLibrary::GameManager::Instance().PlayerInfo().HasRequestReviewShown())
        << "asked from the settings, the request does not use up the one after a summon";
}

// The web buttons reached from the settings (and the title's privacy policy) open their page, or say on
// screen which page could not be opened when there is no browser to open it in.
TEST_F(SettingsPopupTest, TheWebButtonsOpenTheirPagesOrSayTheyCannot) {
    struct Case {
        const char* button;
        std::vector<const char*> reach;  // the taps that lead to the button
        std::string url;
        const char* notOpened;
    };
    // The expected addresses come from the loaded pages and the backup settings, so the table
    // below repeats none of them.
    const WebPages pages = WebPages::Load(ConfigFile::DefaultPath());
    const Case cases[] = {
        {"CreditsPopupController/Window/Content/CreditsWebButton",
         {"SettingsButton", "SettingsPopupController/Window/Content/CreditsButton"},
         pages.creditsUrl,
         "クレジットのページを\n開けませんでした。"},
        {"BackupPopupController/Window/Content/AboutBackupButton",
         {"SettingsButton", "SettingsPopupController/Window/Content/BackupButton"},
         CloudBackupManager::Instance().Settings().aboutUrl,
         "バックアップとリストアの\n説明ページを開けませんでした。"},
        // Last: the title takes the screen from here on.
        {"Title/PrivacyPolicyButton", {}, pages.privacyPolicyUrl, "プライバシーポリシーの\nページを開けませんでした。"},
    };
    auto& device = *Rt().Headless();
    for (const Case& c : cases) {
        // A case with no taps to reach its button is the title's own: the game is started and its
        // scene awaited for up to five seconds.
        if (c.reach.empty()) {
            StartGame();
            ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("Title"); }, 5));
        }
        for (const bool hasBrowser : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.button << (hasBrowser ? "" : " without a browser"));
            PopupManager::Instance().ClearAll();
            // Set on each pass, which also gives the next case its browser back after a pass
            // without one.
            device.SetHasBrowser(hasBrowser);
            for (const char* tap : c.reach) {
                // The tap itself is the condition: it is tried again while frames run, until it
                // succeeds or two seconds pass. A pop-up still opening therefore delays the tap
                // instead of failing it, and a tap that succeeds is not repeated.
                ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap(tap)); }, 2)) << tap;
            }
            const size_t opened = device.OpenedUrls().size();
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap(c.button)); }, 2)) << ui.DumpTree();
            Rt().RunSeconds(0.6);
            if (hasBrowser) {
                ASSERT_EQ(device.OpenedUrls().size(), opened + 1);
                EXPECT_EQ(device.OpenedUrls().back(), c.url);
                EXPECT_FALSE(ui.Exists("OKPopupController"));
            } else {
                EXPECT_EQ(device.OpenedUrls().size(), opened);
                EXPECT_EQ(ui.Text("OKPopupController/Window/TitleBand/Title"), "エラー");
                // The first part names the page and differs by case; the advice after it is the
                // same for every page.
                EXPECT_EQ(ui.Text("OKPopupController/Window/Content/Message"),
                          std::string(c.notOpened) + "\nブラウザが使えるか確かめて、\nもう一度お試しください。");
                ASSERT_TRUE(ui.Tap("OKPopupController/Window/CloseButton"));
                // Closing takes some frames, so the message is awaited off the screen before the
                // next pass.
                EXPECT_TRUE(RunUntil([&] { return !ui.Exists("OKPopupController"); }, 2));
            }
        }
    }
}

TEST_F(SettingsPopupTest, EnvironmentSwitchesStoreShadowsAndSky) {
    settings().SetSkyboxTypeInt(0);  // a stored 0 reads as noon
    ASSERT_TRUE(ui.Tap("SettingsButton"));
    Rt().RunSeconds(0.5);
    ASSERT_TRUE(ui.Tap("EnvironmentSettingsButton"));
    Rt().RunSeconds(0.5);
    EXPECT_TRUE(IsOn("SkyNoonToggle"));
    EXPECT_TRUE(IsOn("ShadowToggle"));

    // The toggle and the setting run opposite ways: the toggle is on while shadows are drawn, and
    // switching it off stores true in IsShadowInvalid.
    ASSERT_TRUE(ui.Tap("ShadowToggle"));
    EXPECT_TRUE(settings().IsShadowInvalid());
    struct Case {
        const char* toggle;
        CommonLibrary::SkyboxType stored;
    };
    for (const Case& c : {Case{"SkyNightToggle", CommonLibrary::SkyboxType::Night},
                          Case{"SkyLegacyToggle", CommonLibrary::SkyboxType::Legacy},
                          Case{"SkyEveningToggle", CommonLibrary::SkyboxType::Evening}}) {
        ASSERT_TRUE(ui.Tap(c.toggle));
        EXPECT_EQ(settings().SkyboxType(), c.stored) << c.toggle;
        // None of the cases is noon, so the toggle that was on at the start must go off at the
        // first choice and stay off.
        EXPECT_FALSE(IsOn("SkyNoonToggle"));
    }
    // Both pop-ups are open, the environment one on top.
    EXPECT_EQ(PopupManager::Instance().ActivePopups().size(), 2u);
}

TEST_F(SettingsPopupTest, AnUnknownStoredSkyShowsAsLegacy) {
    // Stored through the integer setter, before the pop-up is set up, because the toggles take
    // their first state from the stored value.
    settings().SetSkyboxTypeInt(7);
    PopupManager::Instance().EnvironmentSettingsPopupController().SetUp();
    Rt().RunSeconds(0.5);
    EXPECT_TRUE(IsOn("SkyLegacyToggle"));
}

TEST_F(SettingsPopupTest, TappingAFieldStoresIt) {
    PopupManager::Instance().EnvironmentSettingsPopupController().SetUp();
    Rt().RunSeconds(0.5);
    const auto& fields = Master::MasterDataManager::Instance().FieldMaster().param;
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(settings().FieldId(), 1);
    EXPECT_TRUE(ui.IsVisible("FieldList/Content/Field1/Selected"));
    // Entries are named by field id, while the table is indexed from 0: Field2 shows the name of
    // fields[1].
    EXPECT_EQ(ui.Text("FieldList/Content/Field2/Name"), fields[1].Name());
    ASSERT_TRUE(ui.Tap("FieldList/Content/Field2"));
    EXPECT_EQ(settings().FieldId(), 2);
    EXPECT_TRUE(ui.IsVisible("FieldList/Content/Field2/Selected"));
    // Choosing a field moves the mark, so the entry chosen before has to lose it.
    EXPECT_FALSE(ui.IsVisible("FieldList/Content/Field1/Selected"));
}

TEST_F(SettingsPopupTest, EachFieldGetsAPictureOfItsOwnScenery) {
    PopupManager::Instance().EnvironmentSettingsPopupController().SetUp();
    const auto& fields = Master::MasterDataManager::Instance().FieldMaster().param;
    // Finds the image again on every call, by the row's id rather than its position in the table.
    auto thumbnail = [&](size_t i) {
        return ui.FindAs<UI::Image>("FieldList/Content/Field" + std::to_string(fields[i].Id()) + "/Frame/Thumbnail");
    };
    ASSERT_NE(thumbnail(0), nullptr);
    EXPECT_EQ(thumbnail(0)->Texture(), 0u) << "nothing is drawn while the pop-up opens";
    // Allows one frame for each field and one more: with four fields, five frames. Every picture
    // has to be ready by then.
    Rt().RunFrames(static_cast<int64_t>(fields.size()) + 1);
    std::set<Render::TextureId> textures;
    for (size_t i = 0; i < fields.size(); ++i) {
        ASSERT_NE(thumbnail(i)->Texture(), 0u) << fields[i].Name();
        EXPECT_FLOAT_EQ(thumbnail(i)->TopColor().a, 1.0f);
        textures.insert(thumbnail(i)->Texture());
    }
    // A set drops duplicates, so the sizes agree only if no two fields share a texture.
    EXPECT_EQ(textures.size(), fields.size());
}

TEST_F(SettingsPopupTest, HelpShowsTheBuiltInText) {
    ASSERT_TRUE(ui.Tap("HelpButton"));
    Rt().RunSeconds(0.5);
    EXPECT_EQ(ui.Text("HelpPopupController/Window/TitleBand/Title"), "ヘルプ");
    EXPECT_NE(ui.Text("HelpText").find("■ バトル"), std::string::npos);
}

}  // namespace
}  // namespace Velmora
