/*
 * Builds every part of the entrance at its final place, then plays the parts on a fixed timetable.
 * Start registers Initialize, which writes the boss held by SuppressionBattleModel into the named
 * nodes and fades the screen in; when the fade ends, PlayIntro starts each part's "Show" state and
 * at last fades out to the battle scene. Node names are the link between these steps, so renaming
 * a node means changing it in each place. The model must hold the boss before Initialize runs.
 */
#include "suppression/SuppressionReadyManager.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/ContentPictures.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TimeSpanText.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "suppression/SuppressionBattleModel.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

using P = UI::AnimationTrack::Property;
using Tweening::EaseType;

namespace {

// Anchored to both side edges with no extra width, the band spans its parent. Nine stripes step by
// 90 from x = 20, so the last sits at 740. fromLeft only picks the side from which the band slides
// in.
UI::Image& Band(UI::Node& parent, const char* name, float y, bool fromLeft) {
    auto& band = parent.Add<UI::Image>(name);
    band.SetAnchors({0, 0.5f}, {1, 0.5f});
    band.SetSize({0, 64});
    band.SetPosition({0, y});
    band.SetGradient(Color::Rgb(0xf2c45a), Color::Rgb(0xd4892e));
    for (int i = 0; i < 9; ++i) {
        auto& stripe = band.Add<UI::Image>("Stripe", Color::Rgb(0x1a0610));
        stripe.Place({0, 0.5f}, {static_cast<float>(i) * 90 + 20, 0}, {40, 64});
        stripe.SetRotation(-30);
    }
    // The warning tape's words sit on a dark plate of their own, so the stripes never cut through them.
    auto& plate = band.Add<UI::Image>("BandPlate", Color::Rgb(0x1a0610));
    plate.Place({0.5f, 0.5f}, {0, 0}, {420, 44});
    plate.SetCornerRadius(6);
    UiTheme::Label(plate, "BandText", "SUPPRESSION  討伐戦", 26, Color::Rgb(0xf2c45a), UI::HAlign::Center, true)
        .Stretch();
    band.Animations().AddState("Show", {0.5, {{P::OffsetX, fromLeft ? -800.0f : 800.0f, 0, EaseType::EaseOut}}});
    return band;
}

}  // namespace

SuppressionReadyManager::SuppressionReadyManager() : Scene::Screen(kSceneName) {
    Root().Stretch();
    auto& backdrop = Root().Add<UI::Image>("Backdrop");
    backdrop.Stretch();
    backdrop.SetGradient(Color::Rgb(0x4a0a18), Color::Rgb(0x08020a));
    backdrop.SetRaycastTarget(true);
    auto& glow = backdrop.Add<UI::Image>("Glow", Color::Rgb(0xe0605a, 0.25f));
    glow.Place({0.5f, 0.5f}, {0, -60}, {900, 900});
    glow.SetCornerRadius(450);
    glow.Animations().AddState("Show", {1.2, {{P::Scale, 0.2f, 1.0f, EaseType::EaseOut}, {P::Alpha, 0, 1}}});

    Band(Root(), "BandTop", -420, true);
    Band(Root(), "BandBottom", 420, false);

    auto& alert = UiTheme::Label(Root(), "AlertText", "強敵出現", 72, UiTheme::kDanger, UI::HAlign::Center, true);
    alert.Place({0.5f, 0.5f}, {0, -300}, {700, 100});
    UI::TextStyle alertStyle = alert.Style();
    alertStyle.outline = Color::Rgb(0x1a0610);
    alert.SetStyle(alertStyle);
    alert.Animations().AddState("Show", {0.4, {{P::Scale, 1.8f, 1.0f, EaseType::EaseOut}, {P::Alpha, 0, 1}}});

    // The boss's picture in a gold rim; a dark red disc until the picture comes.
    auto& emblem = Root().Add<UI::Image>("Emblem");
    emblem.Place({0.5f, 0.5f}, {0, -40}, {300, 300});
    // A radius of half the side makes a circle: 150 for the 300 rim, and 140 for the picture,
    // which the inset of 10 on each side leaves at 280.
    emblem.SetCornerRadius(150);
    emblem.SetGradient(Color::Rgb(0xf2c45a), Color::Rgb(0x8a5a1a));
    picture_ = &emblem.Add<UI::Image>("Picture");
    picture_->Stretch(10, 10, 10, 10);
    picture_->SetCornerRadius(140);
    picture_->SetGradient(Color::Rgb(0x5a0a18), Color::Rgb(0x2a0610));
    emblem.Animations().AddState("Show", {0.5, {{P::Scale, 0.3f, 1.0f, EaseType::EaseOut}, {P::Alpha, 0, 1}}});

    auto& name = UiTheme::Label(Root(), "EnemyNameText", "", 64, UiTheme::kPaper, UI::HAlign::Center, true);
    name.Place({0.5f, 0.5f}, {0, 180}, {720, 90});
    UI::TextStyle nameStyle = name.Style();
    nameStyle.outline = Color::Rgb(0x4a0a18);
    name.SetStyle(nameStyle);
    name.Animations().AddState("Show", {0.35, {{P::Scale, 2.2f, 1.0f, EaseType::EaseIn}, {P::Alpha, 0, 1}}});
    auto& info = UiTheme::Label(Root(), "InfoText", "", 30, UiTheme::kGold, UI::HAlign::Center, true);
    info.Place({0.5f, 0.5f}, {0, 266}, {720, 50});
    info.Animations().AddState("Show", UiTheme::FadeShow(0.4));

    // These stay unseen until PlayIntro reaches them; otherwise they would stand in full view
    // during the fade-in. Find's result is used unchecked, so each name must match a node added
    // above.
    for (const char* hidden : {"AlertText", "Emblem", "EnemyNameText", "InfoText"}) Root().Find(hidden)->SetAlpha(0);
}

void SuppressionReadyManager::Start() {
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void SuppressionReadyManager::Initialize() {
    const auto& model = SuppressionBattleModel::Instance();
    Root().FindAs<UI::Text>("EnemyNameText")->SetText(model.EnemyName());
    // Without a boss or its master row the name is still set, while the dark red disc and the
    // empty info line stay as built.
    if (const SuppressionEnemyData* boss = model.GetSuppressionEnemyData(); boss != nullptr && boss->Master()) {
        ContentPictures::SuppressionEnemy(*picture_, boss->Id(), true);
        Root().FindAs<UI::Text>("InfoText")->SetText(fmt::format("推奨Lv{0}〜　制限時間 {1}", boss->Master()->RecommendLv(),
                                                                  TimeSpanText(boss->Master()->TimeLimit())));
    }
    // The fade can end after this screen is gone, so the token is tested before anything of the
    // screen is touched.
    TransitionManager::Instance().FadeIn([this, alive = Token()] {
        if (!alive.expired()) PlayIntro();
    });
}

void SuppressionReadyManager::PlayIntro() {
    auto& frames = Runtime::Current().Frames();
    auto play = [this](const char* node) {
        if (UI::Node* n = Root().Find(node)) n->Animations().Play("Show");
    };
    SoundEffectManager::Instance().PlayBossAppearedSound();
    play("Glow");
    play("BandTop");
    play("BandBottom");
    // These delays count from the same moment, not from one another. The alert's 0.4 s animation
    // ends at 0.8, the emblem's runs from 0.9 to 1.4, and the name's from 1.4 to 1.75, just before
    // the info line at 1.8. Each callback holds its own copy of play, since the local one is gone
    // when they fire.
    frames.Delay(*this, 0.4, [play] { play("AlertText"); });
    frames.Delay(*this, 0.9, [play] { play("Emblem"); });
    frames.Delay(*this, 1.4, [play] { play("EnemyNameText"); });
    frames.Delay(*this, 1.8, [play] { play("InfoText"); });
    frames.Delay(*this, kIntroSeconds, [] {
        TransitionManager::Instance().FadeOut(std::string(CommonLibrary::Define::SCENE_NAME_BATTLE));
    });
}

}  // namespace Velmora
