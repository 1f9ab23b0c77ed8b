/*
 * Builds the battle overlay once in its constructor and afterwards changes it only through calls
 * from the battle and through per-frame callbacks. Two node trees split the work: `menu_` keeps
 * the lasting controls (panels, skill buttons, footer, enemy strip), while `labels_` takes the
 * short-lived labels, most of which play one animation and then destroy themselves. Taps on skill
 * buttons go out through the callback given to `Initialize`, and the battle's answers come back as
 * cool-down, use-count and reservation updates. Labels that belong to the enemy are placed anew by
 * `FollowEnemy`, which also carries the enemy label's downward shift over to the damage numbers. A
 * footer menu opened over the battle switches the battle view off until that menu is unloaded.
 */
#include "battle/BattleUIManager.h"

#include <fmt/format.h>

#include "battle/BattleModel.h"
#include "battle/DamageImageController.h"
#include "battle/EnemyDropUIController.h"
#include "battle/GetExtraBonusUIController.h"
#include "core/Define.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/ContentPictures.h"
#include "presentation/HeaderManager.h"
#include "presentation/UiTheme.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaCutinArt.h"
#include "presentation/art/CharaLook.h"
#include "services/LocalBannerNetwork.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;
using CommonLibrary::Define;
using P = UI::AnimationTrack::Property;

namespace {

// Maps a slot and attack type to 0–3: slot 1 gives 0 and 1, slot 2 gives 2 and 3, with the special
// skill second. For example, slot 2 with `SpecialSkill` gives 2 + 1 = 3. A number other than 2
// counts as slot 1 here, but the panel lookups use `number - 1`, so callers must pass 1 or 2.
int SkillIndex(int number, BattleAttackType type) {
    return (number == 2 ? 2 : 0) + (type == BattleAttackType::SpecialSkill ? 1 : 0);
}

// Listed in the order of `SkillIndex`; the two must change together.
constexpr const char* kSkillButtonNames[4] = {"Chara1SkillButton", "Chara1SpecialSkillButton", "Chara2SkillButton",
                                              "Chara2SpecialSkillButton"};

struct FooterEntry {
    const char* node;
    const char* label;
    std::string_view scene;
};
// The bottom strip of the screen is the banner's.
constexpr float kBannerRoom = LocalBannerNetwork::kHeight;

// The position in this table is also the index into `footerButtons_` and into the flags of
// `EnableFooterButtons`, so reordering it means reordering those flags too.
constexpr FooterEntry kFooter[5] = {
    {"CharaListButton", "キャラ", Define::SCENE_NAME_CHARALIST},
    {"ExpeditionListButton", "探索", Define::SCENE_NAME_EXPEDITIONLIST},
    {"GachaButton", "召喚", Define::SCENE_NAME_GACHA},
    {"ItemListButton", "アイテム", Define::SCENE_NAME_ITEMLIST},
    {"SuppressionListButton", "討伐", Define::SCENE_NAME_SUPPRESSIONLIST},
};

}  // namespace

BattleUIManager::BattleUIManager() : Scene::Screen(kSceneName) {
    Root().Stretch();
    labels_ = &Root().Add<UI::Node>("Labels");
    labels_->Stretch();
    menu_ = &Root().Add<UI::Node>("Menu");
    menu_->Stretch();
    menu_->Animations().AddState("Show",
                                 {0.2, {{P::Alpha, 0, 1}, {P::OffsetY, 80, 0, Tweening::EaseType::EaseOut}}, false});
    menu_->Animations().AddState("Hide",
                                 {0.2, {{P::Alpha, 1, 0}, {P::OffsetY, 0, 80, Tweening::EaseType::EaseIn}}, true});

    // Anchor and pivot are the same corner, so the position is an inset from the lower left or
    // lower right of the screen. Panels start hidden and appear through `SetSkillButtonActive`.
    for (int number : {1, 2}) {
        auto& panel = UiTheme::Panel(*menu_, fmt::format("CharaPanel{}", number), kCharaPanelSize);
        panel.SetAnchor({number == 1 ? 0.0f : 1.0f, 1});
        panel.SetPivot({number == 1 ? 0.0f : 1.0f, 1});
        // The lower edge stands 120 units above the banner's strip. The footer there is 104 high,
        // which leaves a gap of 16 between footer and panel.
        panel.SetPosition({number == 1 ? 12.0f : -12.0f, -kCharaPanelLift - kBannerRoom});
        panel.SetVisible(false);
        charaPanels_[static_cast<size_t>(number - 1)] = &panel;
        for (BattleAttackType type : {BattleAttackType::Skill, BattleAttackType::SpecialSkill}) {
            // This index also selects the shortcut key by being added to `Skill1`, so the four
            // skill keys must stay consecutive in `ShortcutKey`.
            const int index = SkillIndex(number, type);
            const float x = type == BattleAttackType::Skill ? -85.0f : 85.0f;
            skillButtons_[static_cast<size_t>(index)] =
                std::make_unique<BattleSkillButtonController>(panel, kSkillButtonNames[index], type, Vec2{x, 18});
            // The number keys 1–4 tap the four skill buttons from left to right.
            skillButtons_[static_cast<size_t>(index)]->Button().SetShortcut(
                static_cast<ShortcutKey>(static_cast<int>(ShortcutKey::Skill1) + index));
        }
    }
    BuildFooter();
    enemyQueue_ = std::make_unique<BattleEnemyQueueController>(*menu_);
    // However a footer menu goes (its close button, or a screen it opens replacing it), the battle
    // under it is seen again once it has been unloaded.
    Runtime::Current().Frames().EveryFrame(*this, [this] {
        if (openMenu_.empty() || Scene::SceneManager::Instance().IsLoaded(openMenu_)) return;
        // Cleared before the view comes back on, so this happens once per closed menu and the
        // following frames return early.
        openMenu_.clear();
        BattleModel::Instance().SetBattleViewActive(true);
    });
}

void BattleUIManager::BuildFooter() {
    auto& footer = menu_->Add<UI::Image>("Footer", Color{0.06f, 0.08f, 0.15f, 0.85f});
    footer.SetAnchors({0, 1}, {1, 1});
    footer.SetPivot({0.5f, 1});
    footer.SetSize({0, 104});
    footer.SetPosition({0, -kBannerRoom});
    for (size_t i = 0; i < 5; ++i) {
        auto& button = UiTheme::SubButton(footer, kFooter[i].node, kFooter[i].label, {136, 84});
        // The anchors fall at 0.1, 0.3, 0.5, 0.7 and 0.9 of the width, the middles of five equal
        // columns, so the spacing adapts to the screen.
        button.SetAnchor({0.1f + 0.2f * static_cast<float>(i), 0.5f});
        button.SetPosition({0, 0});
        const std::string scene(kFooter[i].scene);
        // The load may finish after this overlay is gone, so the callback checks the token before
        // touching any member. `scene` is captured by value because the loop's string ends with
        // its iteration.
        button.SetOnClick([this, scene, alive = Token()] {
            Scene::SceneManager::Instance().LoadScene(scene, Scene::LoadMode::Additive, [this, scene, alive] {
                if (alive.expired()) return;
                // Set when the load has finished, not when the button is tapped. Otherwise the
                // per-frame check would find the scene not yet loaded, take it for closed and
                // switch the battle view back on.
                openMenu_ = scene;
                BattleModel::Instance().SetBattleViewActive(false);
            });
        });
        footerButtons_[i] = &button;
    }
}

// Both callbacks are stored and looked up at the moment of use, so labels already following the
// enemy and buttons already set up pick up the new ones. An empty callback is tolerated: labels
// are then parked off screen and skill taps do nothing.
void BattleUIManager::Initialize(EnemyScreenPosition enemyPosition, SkillCallback onSkillInvoked,
                                 bool isSuppressionBattle) {
    enemyPosition_ = std::move(enemyPosition);
    onSkillInvoked_ = std::move(onSkillInvoked);
    isSuppressionBattle_ = isSuppressionBattle;
    // A footer button works once its menu screen exists.
    auto& scenes = Scene::SceneManager::Instance();
    for (size_t i = 0; i < 5; ++i) {
        footerButtons_[i]->SetInteractable(!isSuppressionBattle && scenes.IsRegistered(kFooter[i].scene));
    }
    if (isSuppressionBattle) {
        enemyQueue_->SetShown(false);
    } else {
        enemyQueue_->Start();
    }
}

// The two flags go by attack type, not by character: each one applies to that kind of button in
// both slots.
void BattleUIManager::EnableSkillButtons(bool isSkillButtonEnabled, bool isSpecialSkillButtonEnabled) {
    for (auto& button : skillButtons_) {
        button->SetEnabled(button->AttackType() == BattleAttackType::Skill ? isSkillButtonEnabled
                                                                           : isSpecialSkillButtonEnabled);
    }
}

void BattleUIManager::EnableFooterButtons(bool isCharaButtonEnabled, bool isExpeditionButtonEnabled,
                                          bool isSuppressionButtonEnabled, bool isGachaButtonEnabled,
                                          bool isItemButtonEnabled) {
    // Puts the flags into the order of `kFooter`, which differs from the parameter order:
    // suppression is the third parameter but the last button.
    const bool enabled[5] = {isCharaButtonEnabled, isExpeditionButtonEnabled, isGachaButtonEnabled, isItemButtonEnabled,
                             isSuppressionButtonEnabled};
    auto& scenes = Scene::SceneManager::Instance();
    for (size_t i = 0; i < 5; ++i) {
        footerButtons_[i]->SetInteractable(enabled[i] && scenes.IsRegistered(kFooter[i].scene));
    }
}

BattleSkillButtonController& BattleUIManager::SkillButton(int number, BattleAttackType attackType) {
    return *skillButtons_[static_cast<size_t>(SkillIndex(number, attackType))];
}

// Can be called again for the same slot when its character changes: the buttons are set up afresh
// and the existing name label gets a new text instead of a second label on top. A character
// without master data gets an empty name.
void BattleUIManager::SetUpCharaUI(const BattleCharaData& charaData, int number) {
    for (BattleAttackType type : {BattleAttackType::Skill, BattleAttackType::SpecialSkill}) {
        // Captures the slot and type by value, so the tap reports which button was used without
        // asking the button.
        SkillButton(number, type).SetUp(number, charaData, [this, number, type] {
            if (onSkillInvoked_) onSkillInvoked_(number, type);
        });
    }
    auto* name = charaPanels_[static_cast<size_t>(number - 1)]->Find("NameText");
    const std::string text = charaData.Master() != nullptr ? charaData.Master()->ShortName() : std::string();
    if (name == nullptr) {
        UiTheme::Label(*charaPanels_[static_cast<size_t>(number - 1)], "NameText", text, 24, UiTheme::kInk)
            .Place({0.5f, 0}, {0, 6}, {330, 30});
    } else if (auto* label = dynamic_cast<UI::Text*>(name)) {
        label->SetText(text);
    }
}

void BattleUIManager::UpdateCharaSkillUI(const BattleCharaData& charaData, int number, BattleAttackType attackType,
                                         bool isLevelUp) {
    SkillButton(number, attackType).UpdateUseCount(charaData, isLevelUp);
}

// All four labels are cleared first, so a skill that has left the queue loses its number. With
// slot 1's shot followed by slot 2's spell card, button 0 shows 1 and button 3 shows 2. If a skill
// is queued twice, the later place is the one shown.
void BattleUIManager::UpdateCharaSkillReservationText(const std::vector<SkillPlayQueueElement>& queueList) {
    for (auto& button : skillButtons_) button->SetReservation(0);
    for (size_t i = 0; i < queueList.size(); ++i) {
        SkillButton(queueList[i].Number, queueList[i].AttackType).SetReservation(static_cast<int>(i) + 1);
    }
}

void BattleUIManager::SetSkillButtonActive(int number, bool isActive) {
    charaPanels_[static_cast<size_t>(number - 1)]->SetVisible(isActive);
}

void BattleUIManager::ShowOrHideMenuUI(bool isShow) {
    // In a suppression battle the header is left as it is; only this screen's own menu moves.
    if (!isSuppressionBattle_) HeaderManager::Instance().ShowOrHideMenuUI(isShow);
    if (isShow) {
        // Made visible before the animation starts, since a fade-in on a hidden node would not be
        // seen.
        menu_->SetVisible(true);
        menu_->Animations().Play("Show");
    } else {
        menu_->Animations().Play("Hide");
    }
}

// The follower is registered on `node` rather than on the screen, because labels come and go
// during a fight while the screen stays. `node` is captured by reference and must therefore be a
// node that lives on in the tree, not a local object.
void BattleUIManager::FollowEnemy(UI::Node& node, float up, Follow follow) {
    auto place = [this, &node, up, follow] {
        const std::optional<Vec2> at = enemyPosition_ ? enemyPosition_() : std::nullopt;
        // Screen y grows downwards, so `up` is subtracted: an enemy at (500, 800) with `up` 210
        // puts the node at (500, 590). Without a position the node is parked far outside the
        // picture instead of being hidden. The position is written afresh on each placement, so
        // the shifts added below never pile up.
        node.SetPosition(at ? Vec2{at->x, at->y - up} : Vec2{5000, 5000});
        // An enemy out of the picture (a skill's camera looking elsewhere) takes its label with it.
        const Vec2 screen = UI::Node::RootSize();
        // Tests the enemy's own point, not the node's rectangle, so a label may be partly outside
        // while its enemy still counts as in the picture.
        const bool inPicture = at && at->x >= 0 && at->x <= screen.x && at->y >= 0 && at->y <= screen.y;
        // `KeepClear` is skipped for an enemy out of the picture, as it would drag the label back
        // to the screen's edge. The stored shift then becomes 0, so damage numbers are not lowered
        // for a label that was not moved.
        if (follow == Follow::KeepClear) labelPushedDown_ = inPicture ? KeepClear(node).y : 0;
        // A big enemy near the top of the picture has its label pushed down under the header: the
        // numbers under the label go down with it, or they would rise into its hit-point bar.
        if (follow == Follow::UnderLabel && at) node.SetPosition(node.Position() + Vec2{0, labelPushedDown_});
    };
    // Where a label stands matters only to what is seen of the screen (labels take no taps): the
    // simulator, which draws nothing, leaves it unworked.
    auto& stage = UI::Stage::Instance();
    // Placed once at once, so the node does not wait for the next frame callback to leave its
    // starting position.
    if (stage.NeedsPlaces()) place();
    Runtime::Current().Frames().EveryFrame(node, [place, &stage] {
        if (stage.NeedsPlaces()) place();
    });
}

// Works out one shift from the node's current world rectangle, applies it and returns it. The
// vertical part is never negative, as the only vertical rule pushes down from the header;
// `FollowEnemy` relies on this when it lowers the numbers.
Vec2 BattleUIManager::KeepClear(UI::Node& node) {
    constexpr float margin = 8;
    const Rect r = node.WorldRect();
    const Vec2 screen = UI::Node::RootSize();
    Vec2 shift{0, 0};
    // On the field: inside the screen's sides and below the header's bar.
    if (r.x < margin) shift.x = margin - r.x;
    // On a screen 1080 wide, a node at x 900 with width 240 ends at 1140, past the limit of 1072,
    // and moves by -68. For a node too wide to fit, this rule overrides the left one.
    if (r.x + r.w > screen.x - margin) shift.x = screen.x - margin - (r.x + r.w);
    if (r.y < HeaderManager::kBarHeightThree + margin) shift.y = HeaderManager::kBarHeightThree + margin - r.y;
    // Beside the upcoming-enemy strip rather than under it.
    UI::Node& strip = enemyQueue_->Root();
    // The strip takes up room only while it is seen; it is hidden in suppression battles.
    if (strip.VisibleInHierarchy()) {
        const Rect s = strip.WorldRect();
        // The overlap is tested with the rectangle as already shifted, since moving below the
        // header or in from a side can bring the node into the strip or out of it.
        const Rect moved{r.x + shift.x, r.y + shift.y, r.w, r.h};
        if (moved.Overlaps({s.x - margin, s.y - margin, s.w + 2 * margin, s.h + 2 * margin})) {
            // Replaces the horizontal shift instead of adding to it, so it is measured from the
            // unshifted rectangle. With the strip at x 900 and the node's right edge at 1000, the
            // shift is 900 - 8 - 1000 = -108, leaving the edge 8 units short of the strip.
            shift.x = s.x - margin - (r.x + r.w);
        }
    }
    node.SetPosition(node.Position() + shift);
    return shift;
}

void BattleUIManager::ShowSkillName(const std::string& skillName) {
    auto& label = UiTheme::Label(*labels_, "SkillName", skillName, 44, UiTheme::kPaper, UI::HAlign::Center, true);
    label.Place({0.5f, 0.5f}, {0, -500}, {700, 70});
    // The style is read, changed in one field and written back, which keeps the size, colour and
    // alignment given above.
    UI::TextStyle style = label.Style();
    style.outline = UiTheme::kNightDeep;
    label.SetStyle(style);
    label.Animations().AddState("Show",
                                {1.8, {{P::Alpha, 0, 1, Tweening::EaseType::EaseOut}, {P::Scale, 1.2f, 1}}, false});
    // The label belongs to `labels_`, so the reference outlives this function, and the label
    // removes itself after 1.8 s.
    label.Animations().Play("Show", [&label] { label.Destroy(); });
}

// The three stages last 0.22 + 0.7 + 0.33 = 1.25 s, the same as the portrait's drift, so the
// portrait keeps moving until the band is gone. Change these times together.
void BattleUIManager::ShowCutin(int battleCharaId) {
    // A band in the character's colours sweeps in with her portrait and name, holds, and fades.
    const Art::CharaLook look = Art::CharaCutinArt::LookOf(battleCharaId);
    auto& cutin = labels_->Add<UI::Node>("Cutin");
    cutin.SetAnchors({0, 0.5f}, {1, 0.5f});
    cutin.SetSize({0, 240});
    cutin.SetPosition({0, -120});
    auto& band = cutin.Add<UI::Image>("Band");
    band.Stretch();
    band.SetGradient(Art::WithAlpha(Art::Shade(look.outfit, 1.1f), 0.94f),
                     Art::WithAlpha(Art::Shade(look.outfit, 0.45f), 0.94f));
    for (const bool top : {true, false}) {
        auto& edge = band.Add<UI::Image>(top ? "TopEdge" : "BottomEdge", look.accent);
        edge.SetAnchors({0, top ? 0.0f : 1.0f}, {1, top ? 0.0f : 1.0f});
        edge.SetPivot({0.5f, top ? 0.0f : 1.0f});
        edge.SetSize({0, 8});
    }
    // Streaks running across the band, faster than the band itself.
    for (int i = 0; i < 5; ++i) {
        auto& streak =
            band.Add<UI::Image>(fmt::format("Streak{}", i), Art::WithAlpha(Art::Shade(look.accent, 1.35f), 0.45f));
        // The remainders scatter the streaks without random numbers: for i = 0 to 4 the lengths
        // are 160, 370, 300, 230, 160 and the starting x is 0, 200, 400, 100, 300. The rows run
        // from y 30 to 198, inside the band's height of 240.
        const float y = 30.0f + 42.0f * static_cast<float>(i);
        const float length = 160.0f + 70.0f * static_cast<float>((i * 3) % 4);
        streak.Place({0, 0}, {100.0f * static_cast<float>((i * 2) % 5), y}, {length, 5});
        // Each streak takes 0.08 s longer than the one before, from 0.35 to 0.67 s, so they do not
        // move in step.
        streak.Animations().AddState(
            "Run", {0.35 + 0.08 * i, {{P::OffsetX, 800, -400, Tweening::EaseType::Linear}}, false, true});
        streak.Animations().Play("Run");
    }
    auto& portrait = cutin.Add<UI::Image>("Portrait");
    ContentPictures::CharaPicture(portrait, CommonLibrary::CharaType::BattleChara, battleCharaId);
    // Larger than the band: the head rises above it.
    portrait.Place({0, 1}, {40, 0}, {300, 300});
    // With the pivot at its lower left, the portrait stands on the band's lower edge, and its
    // height of 300 rises 60 above the band.
    portrait.SetPivot({0, 1});
    portrait.Animations().AddState("Drift", {1.25, {{P::OffsetX, -60, 20, Tweening::EaseType::EaseOut}}, false});
    portrait.Animations().Play("Drift");
    std::string name;
    // An id without a master row leaves the name empty, and the cut-in still plays.
    if (const auto* row = Master::MasterDataManager::Instance().GetBattleCharaMasterById(battleCharaId)) {
        name = row->ShortName();
    }
    auto& label = UiTheme::Label(cutin, "Name", name, 60, UiTheme::kPaper, UI::HAlign::Right, true);
    label.Place({1, 0.5f}, {-36, 0}, {380, 80});
    label.SetPivot({1, 0.5f});
    UI::TextStyle style = label.Style();
    style.outline = Art::Shade(look.outfit, 0.3f);
    label.SetStyle(style);
    cutin.Animations().AddState("Show", {0.22, {{P::OffsetX, -750, 0, Tweening::EaseType::EaseOut}}, false});
    cutin.Animations().AddState("Hold", {0.7, {}, false});
    cutin.Animations().AddState("Hide", {0.33, {{P::Alpha, 1, 0, Tweening::EaseType::EaseIn}}, true});
    // Each state is started by the end of the one before, and the node is destroyed only after the
    // fade, taking band, streaks, portrait and name with it.
    cutin.Animations().Play("Show", [&cutin] {
        cutin.Animations().Play("Hold", [&cutin] { cutin.Animations().Play("Hide", [&cutin] { cutin.Destroy(); }); });
    });
}

void BattleUIManager::ShowDamage(const BattleDamageData& damageData) {
    // Successive numbers fan out sideways and a little downwards (never up into the enemy's label), so
    // that two of them neither cover each other nor read as one long number.
    constexpr float kSideways[3] = {-84, 0, 84};
    constexpr float kDown[3] = {0, 26, 13};
    // Three successive hits use the slots 0, 1, 2 and the fourth starts over. Their sideways
    // offsets are -84, 0 and 84, and their heights above the enemy are 70, 44 and 57.
    const int slot = damageCount_++ % 3;
    DamageImageController label(*labels_, damageData, kSideways[slot]);
    // `FollowEnemy` sets the node to the enemy's x, so the sideways offset goes to the controller,
    // while the downward one can be taken off `up`. The controller is a local; the node it built
    // lives on under `labels_`.
    FollowEnemy(label.Root(), kDamageUp - kDown[slot], Follow::UnderLabel);
}

void BattleUIManager::CreateEnemyInfo(int enemyLv, const CurrentEnemyData& enemy) {
    // The previous enemy's label is destroyed first so that two never show together. The `IsAlive`
    // check covers a label whose node has already gone while the pointer is still held.
    if (enemyInfo_ && enemyInfo_->IsAlive()) enemyInfo_->Root().Destroy();
    enemyInfo_ = std::make_unique<BattleEnemyInfoController>(*labels_, enemyLv, enemy);
    FollowEnemy(enemyInfo_->Root(), kEnemyInfoUp, Follow::KeepClear);
}

void BattleUIManager::UpdateEnemyInfoGauge(float hpRate, bool isDead) {
    // An update without a living label is ignored, so the battle may report hit points before a
    // label exists or after it has gone.
    if (enemyInfo_ && enemyInfo_->IsAlive()) enemyInfo_->UpdateGauge(hpRate, isDead);
}

void BattleUIManager::ShowDrop(int exp, int gold, int crystal, bool isExpUp) {
    EnemyDropUIController label(*labels_, exp, gold, crystal, isExpUp);
    FollowEnemy(label.Root(), 100);
}

// The amounts are tried in order and one is shown: 50 gold with 3 crystals shows the gold alone.
// The experience is not displayed.
void BattleUIManager::ShowGetExtraBonusUI(int /*exp*/, int gold, int crystal, int itemId, int itemAmount,
                                          std::function<std::optional<Vec2>()> target) {
    GetExtraBonusUIController label(*labels_);
    if (gold > 0) {
        label.SetUpAsGetGold(gold);
    } else if (crystal > 0) {
        label.SetUpAsGetCrystal(crystal);
    } else if (itemId > 0) {
        label.SetUpAsGetItem(itemId, itemAmount);
    }
    UI::Node& node = label.Root();
    // A pickup at (500, 700) puts the label at (380, 622). `target` is called without a check, so
    // it must not be empty, but it may return nothing, which parks the label off screen.
    auto place = [&node, target = std::move(target)] {
        const std::optional<Vec2> at = target();
        node.SetPosition(at ? Vec2{at->x - 120, at->y - 20 - 58} : Vec2{5000, 5000});
    };
    place();
    Runtime::Current().Frames().EveryFrame(node, place);
}

void BattleUIManager::ShowBossAppearance(std::function<void()> onShown) {
    auto& banner = labels_->Add<UI::Image>("BossBanner");
    banner.SetAnchors({0, 0.5f}, {1, 0.5f});
    banner.SetSize({0, 180});
    banner.SetPosition({0, -200});
    banner.SetGradient(Color{0.5f, 0.05f, 0.1f, 0.9f}, Color{0.2f, 0.0f, 0.05f, 0.9f});
    UiTheme::Label(banner, "Text", "強敵出現", 64, UiTheme::kGold, UI::HAlign::Center, true).Stretch();
    banner.Animations().AddState("Show",
                                 {1.6, {{P::Alpha, 0, 1, Tweening::EaseType::EaseOut}, {P::Scale, 1.3f, 1}}, false});
    // `onShown` runs after the 1.6 s animation, once the banner has been told to go, and may be
    // empty.
    banner.Animations().Play("Show", [&banner, onShown = std::move(onShown)] {
        banner.Destroy();
        if (onShown) onShown();
    });
}

void BattleUIManager::ShowSuppressionEnemyDied(std::function<void()> onEnd) {
    // A burst of light where the boss stood.
    auto& flash = labels_->Add<UI::Image>("SuppressionEnemyDied", Color{1.0f, 0.95f, 0.8f, 0.9f});
    flash.Place({0.5f, 0.5f}, {0, 0}, {260, 260});
    // Half of the 260-unit side, which makes the square a circle. The animation grows it from 104
    // to 832 units across while it fades.
    flash.SetCornerRadius(130);
    FollowEnemy(flash, 40);
    flash.Animations().AddState(
        "Show", {0.9, {{P::Scale, 0.4f, 3.2f, Tweening::EaseType::EaseOut}, {P::Alpha, 1, 0, Tweening::EaseType::EaseIn}}});
    // The end depends on the animation alone, so `onEnd` is still reached if the enemy has no
    // position on screen.
    flash.Animations().Play("Show", [&flash, onEnd = std::move(onEnd)] {
        flash.Destroy();
        if (onEnd) onEnd();
    });
}

// Success and failure differ in node name, colours and wording but share the layout and the 1.8 s
// timing, so `onEnd` comes equally late in both cases.
void BattleUIManager::ShowSuppressionResult(bool isSuccess, std::function<void()> onEnd) {
    auto& banner = labels_->Add<UI::Image>(isSuccess ? "SuppressionSuccess" : "SuppressionFailure");
    banner.SetAnchors({0, 0.5f}, {1, 0.5f});
    banner.SetSize({0, 220});
    banner.SetPosition({0, -160});
    if (isSuccess) {
        banner.SetGradient(Color{0.95f, 0.7f, 0.2f, 0.92f}, Color{0.6f, 0.3f, 0.05f, 0.92f});
    } else {
        banner.SetGradient(Color{0.2f, 0.22f, 0.35f, 0.92f}, Color{0.06f, 0.06f, 0.12f, 0.92f});
    }
    auto& text = UiTheme::Label(banner, "Text", isSuccess ? "討伐成功！" : "討伐失敗…", 76,
                                isSuccess ? UiTheme::kPaper : UiTheme::kMuted, UI::HAlign::Center, true);
    // The inset of 50 leaves room for the smaller second line.
    text.Stretch(0, 0, 0, 50);
    UI::TextStyle style = text.Style();
    style.outline = isSuccess ? Color::Rgb(0x7a3a08) : UiTheme::kNightDeep;
    text.SetStyle(style);
    UiTheme::Label(banner, "SubText", isSuccess ? "強敵を倒した" : "時間切れ", 30, UiTheme::kPaper)
        .Place({0.5f, 1}, {0, -18}, {600, 40});
    banner.Animations().AddState(
        "Show", {1.8, {{P::Scale, 1.4f, 1.0f, Tweening::EaseType::EaseOut}, {P::Alpha, 0, 1, Tweening::EaseType::EaseOut}}});
    banner.Animations().Play("Show", [&banner, onEnd = std::move(onEnd)] {
        banner.Destroy();
        if (onEnd) onEnd();
    });
}

}  // namespace Velmora
