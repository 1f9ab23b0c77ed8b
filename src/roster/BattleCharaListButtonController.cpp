/*
 * Builds one row of the character list and keeps its texts and colours in step with the player's
 * records. The constructor lays the controls out empty, SetUp ties them to one character and its
 * callbacks, and UpdateInfo repaints the level, the sally state and the support slots. Between
 * calls the row keeps the character's id and makes a new BattleCharaData from it for each check or
 * refresh. SetUp has to come first, because owned_ starts false and both refresh methods return at
 * once while it is.
 */
#include "roster/BattleCharaListButtonController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/GameManager.h"
#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/CharaListAttendedSupportCharaController.h"
#include "roster/RosterArt.h"
#include "roster/RosterEffects.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;
using P = UI::AnimationTrack::Property;

namespace {

// Blends all four channels, alpha included, in a straight line: t = 0 gives a and t = 1 gives b.
// SetUp mixes 0.35 of the character's colour into white, so a channel of 0.2 becomes 1 + (0.2 - 1)
// * 0.35 = 0.72.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Registers the state names that UpdateInfo plays later. Each state starts and ends on the same
// alpha, so it holds a look instead of fading. Normal and sallying are both opaque and are told
// apart by the gradient and the label that UpdateInfo sets.
void AddSallyLooks(UI::Button& button) {
    auto& animations = button.Animations();
    animations.AddState(std::string(Define::SALLYBUTTON_NORMAL_ANIMATION), {0.1, {{P::Alpha, 1, 1}}, false});
    animations.AddState(std::string(Define::SALLYBUTTON_INVALID_ANIMATION), {0.1, {{P::Alpha, 0.6f, 0.6f}}, false});
    animations.AddState(std::string(Define::SALLYBUTTON_SALLYING_ANIMATION), {0.1, {{P::Alpha, 1, 1}}, false});
}

}  // namespace

BattleCharaListButtonController::BattleCharaListButtonController(std::string name, int battleCharaId)
    : UI::Button(std::move(name), Color{1, 1, 1, 1}), charaId_(battleCharaId) {
    SetSize(kSize);
    SetCornerRadius(22);

    picture_ = &Add<UI::Image>("CharaImage");
    picture_->Place({0, 0.5f}, {16, 0}, {160, 168});
    picture_->SetCornerRadius(18);

    nameText_ = &UiTheme::Label(*this, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {196, 14}, {250, 44});

    lvGroup_ = &Add<CharaLvUpGroup>("LvGroup", Vec2{196, 58}, 250.0f, 10.0f);

    sallyButton_ = &UiTheme::MainButton(*this, "SallyButton", "出撃", {210, 62});
    sallyButton_->Place({1, 1}, {-16, -16}, {210, 62});
    AddSallyLooks(*sallyButton_);

    auto& mark = UiTheme::Label(*this, "ExpeditionMark", "探索中", 26, UiTheme::kPaper, UI::HAlign::Center, true);
    mark.Place({0, 1}, {16, -16}, {160, 40});
    UI::TextStyle style = mark.Style();
    style.outline = UiTheme::kNightDeep;
    mark.SetStyle(style);
    expeditionMark_ = &mark;

    for (int slot : {0, 1}) {
        auto& icon = Add<CharaListAttendedSupportCharaController>(fmt::format("AttendantSlot{}", slot + 1));
        // Slot 0 starts at x = 196, in line with the name, and slot 1 at 292, which leaves 12
        // units between the 84-unit icons.
        icon.Place({0, 1}, {196 + 96.0f * static_cast<float>(slot), -14}, {84, 84});
        slots_[static_cast<size_t>(slot)] = &icon;
    }
}

BattleCharaListButtonController::~BattleCharaListButtonController() = default;

void BattleCharaListButtonController::SetUp(const BattleCharaData& battleCharaData,
                                            std::function<void(int)> onCharaButtonClicked,
                                            std::function<void(int)> onSallyButtonClicked,
                                            std::function<void(int)> onLvUpButtonClicked) {
    owned_ = battleCharaData.IsOwned();
    onLvUpButtonClicked_ = std::move(onLvUpButtonClicked);
    RosterArt::SetCharaPicture(*picture_, CharaType::BattleChara, charaId_, owned_);
    const int id = charaId_;
    // This branch leaves early with an empty click action, so the support slots and the level-up
    // button get no SetUp from it. That is why UpdateInfo and UpdateAttendedSupportChara test
    // owned_ before they touch those controls.
    if (!owned_) {
        nameText_->SetText(std::string(Define::SEALED_NAME));
        lvGroup_->SetVisible(false);
        sallyButton_->SetVisible(false);
        expeditionMark_->SetVisible(false);
        for (auto* slot : slots_) slot->SetVisible(false);
        SetColor(Color::Rgb(0xd9d6df));
        SetOnClick({});
        return;
    }
    nameText_->SetText(battleCharaData.Master() != nullptr ? battleCharaData.Master()->ShortName() : std::string());
    SetOnClick([id, onCharaButtonClicked = std::move(onCharaButtonClicked)] {
        if (onCharaButtonClicked) onCharaButtonClicked(id);
    });
    sallyButton_->SetOnClick([id, onSallyButtonClicked = std::move(onSallyButtonClicked)] {
        if (onSallyButtonClicked) onSallyButtonClicked(id);
    });
    // Validity is worked out from the id at each query, so it follows changes made to the records
    // after this call.
    LvUpButton().SetUp([id] { return IsLvUpValid(BattleCharaData(id)); },
                       [this] {
                           DoLevelUp([this] {
                               if (onLvUpButtonClicked_) onLvUpButtonClicked_(charaId_);
                           });
                       });
    for (int slot : {0, 1}) slots_[static_cast<size_t>(slot)]->SetUp(id, slot);

    // The picture fades in while the button takes on the character's colour.
    picture_->Animations().AddState("Show", UiTheme::FadeShow(0.4));
    picture_->Animations().Play("Show");
    const Color to = Mix(Color::Rgb(0xffffff), RosterArt::CharaColor(CharaType::BattleChara, id), 0.35f);
    // Both callbacks darken the lower end of the gradient to 90 %, so a channel of 0.72 at the top
    // meets 0.648 at the bottom. The second one sets the exact target colour at the end.
    Tweening::Tween::Colour(
        *this, Color{1, 1, 1, 1}, to, 0.4, Tweening::EaseType::EaseOut, TimeKind::Real,
        [this](Color c) {
            SetGradient(c, Color{c.r * 0.9f, c.g * 0.9f, c.b * 0.9f, 1});
        },
        [this, to] {
            SetGradient(to, Color{to.r * 0.9f, to.g * 0.9f, to.b * 0.9f, 1});
        });
    UpdateInfo();
}

bool BattleCharaListButtonController::IsLvUpValid(const BattleCharaData& battleCharaData) {
    return CharaLvUpGroup::IsLvUpValid(battleCharaData);
}

void BattleCharaListButtonController::UpdateInfo() {
    if (!owned_) return;
    const BattleCharaData data(charaId_);
    if (!data.IsDataValid()) return;
    auto& own = *data.OwnData();
    lvGroup_->ShowLevel(own.Lv(), own.MaxLv(), data.GetNextLvupExpCost());

    const auto& player = GameManager::Instance().PlayerInfo();
    const bool sallying = player.IsSallying(charaId_);
    const bool expediting = own.IsExpediting();
    sallyButton_->SetLabel(sallying ? "出撃中" : "出撃");
    std::string_view look = Define::SALLYBUTTON_NORMAL_ANIMATION;
    // An expedition outranks sallying. Without one, the grey look goes to a character left out
    // while the player's sally is occupied, and a sallying character keeps its own look. Only the
    // appearance changes here; the click action from SetUp stays in place.
    if (expediting || (player.IsBattleCharaOccupied() && !sallying)) {
        look = Define::SALLYBUTTON_INVALID_ANIMATION;
    } else if (sallying) {
        look = Define::SALLYBUTTON_SALLYING_ANIMATION;
    }
    sallyButton_->Animations().Play(look);
    if (look == Define::SALLYBUTTON_INVALID_ANIMATION) {
        sallyButton_->SetGradient(Color::Rgb(0xb9bccb), Color::Rgb(0x8e92a6));
    } else if (look == Define::SALLYBUTTON_SALLYING_ANIMATION) {
        sallyButton_->SetGradient(Color::Rgb(0xffac9c), Color::Rgb(0xf07068));
    } else {
        sallyButton_->SetGradient(UiTheme::kMainTop, UiTheme::kMainBottom);
    }
    expeditionMark_->SetVisible(expediting);
    UpdateAttendedSupportChara();
}

void BattleCharaListButtonController::UpdateAttendedSupportChara() {
    if (!owned_) return;
    for (auto* slot : slots_) slot->UpdateInfo();
}

// Nothing happens unless CheckLvUp passes, so the effect, the callback and the sound belong to an
// accepted level-up only. The method does not call UpdateInfo, so showing the new level is left to
// other code, such as the callback.
void BattleCharaListButtonController::DoLevelUp(const std::function<void()>& onLevelUp) {
    if (!CharaLvUpGroup::CheckLvUp(BattleCharaData(charaId_))) return;
    RosterEffects::ShowLvUp(*this);
    if (onLevelUp) onLevelUp();
    SoundEffectManager::Instance().PlayLvupSound();
}

}  // namespace Velmora
