/*
 * Shows one battle character's details: name and level on top, two switchable pages of figures,
 * the attendant slots and four growth buttons. The constructor creates the whole layout once with
 * empty texts and keeps pointers to the parts that change. SetUp binds the panel and its slots to
 * a character and then calls UpdateInfo, which rewrites the texts and can be called again whenever
 * that character's data changes. SetDisplayInfo swaps the pages without touching their contents.
 */
#include "roster/BattleCharaInfoUIController.h"

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "core/Define.h"
#include "platform/Runtime.h"
#include "presentation/UiTheme.h"
#include "roster/CharaListAttendedSupportCharaController.h"

namespace Velmora {

using CommonLibrary::Define;

namespace {

// A fixed, muted heading that no pointer is kept to, since its text never changes. Takes x before
// y, the reverse of Line below.
UI::Text& Caption(UI::Node& group, std::string name, std::string text, float x, float y) {
    auto& label = UiTheme::Label(group, std::move(name), std::move(text), 22, UiTheme::kMuted, UI::HAlign::Left);
    label.Place({0, 0}, {x, y}, {200, 28});
    return label;
}

}  // namespace

// Children are created here and never again; the stored pointers refer to them, so removing a
// child elsewhere would leave its pointer dangling in UpdateInfo.
BattleCharaInfoUIController::BattleCharaInfoUIController(std::string name) : UI::Image(std::move(name)) {
    SetGradient(Color{0.09f, 0.11f, 0.22f, 0.96f}, Color{0.05f, 0.06f, 0.13f, 0.96f});
    SetCornerRadius(24);
    SetRaycastTarget(true);
    nameText_ = &Line(*this, "NameText", 16, 24, 420, 38);
    // Copies the current style and changes only the weight, so the size and colour that Line set
    // are kept.
    nameText_->SetStyle([&] {
        UI::TextStyle s = nameText_->Style();
        s.bold = true;
        return s;
    }());
    lvText_ = &Line(*this, "LvText", 20, 440, 240, 30);
    attackElementText_ = &Line(*this, "AttackElementText", 66, 24, 420, 24);
    speciesText_ = &Line(*this, "SpeciesText", 66, 440, 240, 24);

    // Both pages fill the same area and their captions start at the same height (110), so just one
    // may be visible at a time.
    mainInfo_ = &Add<UI::Node>("MainInfo");
    mainInfo_->Stretch();
    Caption(*mainInfo_, "AttackCaption", "攻撃力", 24, 110);
    attackText_ = &Line(*mainInfo_, "AttackText", 138, 24, 150, 30);
    Caption(*mainInfo_, "SpeedCaption", "素早さ", 184, 110);
    speedText_ = &Line(*mainInfo_, "SpeedText", 138, 184, 150, 30);
    Caption(*mainInfo_, "DexCaption", "器用さ", 344, 110);
    dexText_ = &Line(*mainInfo_, "DexText", 138, 344, 150, 30);
    Caption(*mainInfo_, "LuckCaption", "運", 504, 110);
    luckText_ = &Line(*mainInfo_, "LuckText", 138, 504, 150, 30);
    Caption(*mainInfo_, "ShotCaption", "ショット", 24, 184);
    shotNameText_ = &Line(*mainInfo_, "ShotNameText", 210, 24, 400, 26);
    shotLvText_ = &Line(*mainInfo_, "ShotLvText", 210, 430, 130, 26);
    shotRateText_ = &Line(*mainInfo_, "ShotRateText", 210, 570, 100, 26);
    Caption(*mainInfo_, "SpellCaption", "スペルカード", 24, 250);
    spellNameText_ = &Line(*mainInfo_, "SpellNameText", 276, 24, 400, 26);
    spellLvText_ = &Line(*mainInfo_, "SpellLvText", 276, 430, 130, 26);
    spellRateText_ = &Line(*mainInfo_, "SpellRateText", 276, 570, 100, 26);

    subInfo_ = &Add<UI::Node>("SubInfo");
    subInfo_->Stretch();
    Caption(*subInfo_, "SealCaption", "封印解除", 24, 110);
    sealText_ = &Line(*subInfo_, "SealText", 138, 24, 200, 30);
    Caption(*subInfo_, "BelongingsCaption", "所持品", 244, 110);
    belongingsText_ = &Line(*subInfo_, "BelongingsLvText", 138, 244, 200, 30);
    Caption(*subInfo_, "ProtectionCaption", "守護石", 464, 110);
    protectionText_ = &Line(*subInfo_, "ProtectionLvText", 138, 464, 200, 30);
    Caption(*subInfo_, "ReviveCaption", "転生", 24, 184);
    reviveText_ = &Line(*subInfo_, "ReviveText", 210, 24, 400, 26);
    // The main page shows first. Its texts and this page's are both filled by UpdateInfo, so
    // switching needs no refresh.
    subInfo_->SetVisible(false);

    auto& switchButton = UiTheme::SubButton(*this, "SwitchButton", "切替", {110, 52});
    switchButton.Place({1, 0}, {-16, 100}, {110, 52});
    switchButton.SetClickGate(0.1);
    switchButton.SetOnClick([this] {
        // The throttle is a second check besides the click gate, fed with the frame clock's
        // RealTime; a press it refuses leaves the page as it is.
        if (switchThrottle_.Pass(Runtime::Current().Frames().RealTime())) SwitchDisplayInfo();
    });

    Caption(*this, "AttendantCaption", "お供", 24, 318);
    for (int slot : {0, 1}) {
        // Slots count from 0 in code but from 1 in node names: slot 1 is "AttendantSlot2", placed
        // at x = 24 + 96 = 120.
        auto& icon = Add<CharaListAttendedSupportCharaController>(fmt::format("AttendantSlot{}", slot + 1));
        icon.Place({0, 0}, {24 + 96.0f * static_cast<float>(slot), 346}, {84, 84});
        slots_[static_cast<size_t>(slot)] = &icon;
    }
    // Names, labels and the assignments after the loop are matched by position, so a change of
    // order must be made in all three.
    const char* names[4] = {"ReleaseSealButton", "BelongingsButton", "ProtectionJewelButton", "ReviveButton"};
    const char* labels[4] = {"封印解除", "所持品強化", "守護石", "転生"};
    std::array<UI::Button*, 4> buttons{};
    for (size_t i = 0; i < 4; ++i) {
        auto& button = UiTheme::MainButton(*this, names[i], labels[i], {200, 70});
        // Two columns, filled row by row: i = 3 gives column 1, row 1, at x = 230 + 214 = 444 and
        // y = 318 + 84 = 402.
        button.Place({0, 0}, {230 + 214.0f * static_cast<float>(i % 2), 318 + 84.0f * static_cast<float>(i / 2)},
                     {200, 70});
        buttons[i] = &button;
    }
    releaseSealButton_ = buttons[0];
    belongingsButton_ = buttons[1];
    protectionJewelButton_ = buttons[2];
    reviveButton_ = buttons[3];
}

// Takes y before x, then width and font size; swapping the first two compiles without complaint.
// The box is 12 taller than the font, so size 30 gets a height of 42. The text starts empty and is
// set by UpdateInfo.
UI::Text& BattleCharaInfoUIController::Line(UI::Node& group, std::string name, float y, float x, float width,
                                            float size) {
    auto& text = UiTheme::Label(group, std::move(name), "", size, kTextColor, UI::HAlign::Left);
    text.Place({0, 0}, {x, y}, {width, size + 12});
    return text;
}

// The slots learn their character before UpdateInfo runs, because UpdateInfo ends by refreshing
// them; in the other order they would refresh for the previous character.
void BattleCharaInfoUIController::SetUp(const BattleCharaData& charaData) {
    charaId_ = charaData.Id();
    for (int slot : {0, 1}) slots_[static_cast<size_t>(slot)]->SetUp(charaId_, slot);
    UpdateInfo(charaData);
}

void BattleCharaInfoUIController::UpdateInfo(const BattleCharaData& charaData) {
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    // Without both the owned and the master record nothing is written: the texts keep what they
    // showed before, and the slots aren't refreshed from here.
    if (own == nullptr || master == nullptr) return;
    // Marks a revived character on the name, attack and luck. The colour is painted in both cases,
    // so a panel reused for a character that isn't revived goes back to the normal one.
    const Color highlight = charaData.IsRevived() ? kReviveColor : kTextColor;
    // Replaces the colour in a copy of the style, which keeps the name bold.
    auto paint = [](UI::Text& text, Color color) {
        UI::TextStyle style = text.Style();
        style.color = color;
        text.SetStyle(style);
    };
    nameText_->SetText(master->ShortName());
    paint(*nameText_, highlight);
    attackElementText_->SetText(fmt::format("攻撃属性:{0}", charaData.GetAttackEffectString()));
    lvText_->SetText(fmt::format("Lv.{0}/{1}", own->Lv(), own->MaxLv()));
    speciesText_->SetText(Define::GetSpeciesName(static_cast<CommonLibrary::SpeciesType>(master->Species())));
    attackText_->SetText(fmt::format("{0}", charaData.Attack()));
    paint(*attackText_, highlight);
    speedText_->SetText(fmt::format("{0}", charaData.Speed()));
    dexText_->SetText(fmt::format("{0}", charaData.Dex()));
    luckText_->SetText(fmt::format("{0}", charaData.Luck()));
    paint(*luckText_, highlight);
    // For a copying character a fixed name stands in for both the shot and the spell card; the
    // levels and rates still come from the character itself.
    const bool copy = charaData.IsCopyShotSpellcardChara();
    shotNameText_->SetText(copy ? std::string(Define::COPY_SKILL_NAME) : master->Attack2Name());
    shotLvText_->SetText(fmt::format("Lv.{0}/{1}", own->Attack2Lv(), Define::SKILL_MAX_LV));
    // The rate goes through OneDecimalText, while the levels are plain integers over their cap.
    shotRateText_->SetText("x" + CommonLibrary::OneDecimalText(charaData.SkillAttackRate()));
    spellNameText_->SetText(copy ? std::string(Define::COPY_SKILL_NAME) : master->Attack3Name());
    spellLvText_->SetText(fmt::format("Lv.{0}/{1}", own->Attack3Lv(), Define::SKILL_MAX_LV));
    spellRateText_->SetText("x" + CommonLibrary::OneDecimalText(charaData.SpecialSkillAttackRate()));
    sealText_->SetText(fmt::format("{0}/{1}", own->SealReleasedCount(), Define::MAX_RELEASE_SEAL_LV));
    belongingsText_->SetText(fmt::format("Lv.{0}/{1}", own->BelongingsLv(), Define::MAX_BELONGINGS_LV));
    protectionText_->SetText(fmt::format("Lv.{0}/{1}", own->ProtectionLv(), Define::MAX_PROTECTION_LV));
    reviveText_->SetText(charaData.IsRevived() ? std::string("転生済み") : std::string("未転生"));
    // Attendants are refreshed along with the figures, so a caller of UpdateInfo needn't do it
    // separately.
    UpdateAttendedSupportSlot();
}

// Sets the flag and both pages together so that they can't disagree; going through here keeps
// exactly one page visible.
void BattleCharaInfoUIController::SetDisplayInfo(bool showMainInfo) {
    showMainInfo_ = showMainInfo;
    mainInfo_->SetVisible(showMainInfo);
    subInfo_->SetVisible(!showMainInfo);
}

// Refreshes the slots alone, for when the attendants change but the character's figures don't.
// Each slot keeps the character and index it got in SetUp.
void BattleCharaInfoUIController::UpdateAttendedSupportSlot() {
    for (auto* slot : slots_) slot->UpdateInfo();
}

}  // namespace Velmora
