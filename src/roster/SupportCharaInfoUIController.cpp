/*
 * Builds the support character's detail panel once and refills it from character data. The
 * constructor creates the texts and buttons and keeps pointers to those that change, while the
 * captions are set there for good. UpdateInfo then rewrites the texts, so it can be called again
 * after each change to the character. The click handlers are left to the owner, which reaches the
 * buttons through the accessors.
 */
#include "roster/SupportCharaInfoUIController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::SupportEffectType;

namespace {

// Adds an empty left-aligned line placed from the parent's top left corner. The box is 12 taller
// than the font size, so a size of 28 gives a height of 40.
UI::Text& Line(UI::Node& parent, std::string name, float x, float y, float width, float size,
               Color color = {1, 1, 1, 1}) {
    auto& text = UiTheme::Label(parent, std::move(name), "", size, color, UI::HAlign::Left);
    text.Place({0, 0}, {x, y}, {width, size + 12});
    return text;
}

}  // namespace

SupportCharaInfoUIController::SupportCharaInfoUIController(std::string name) : UI::Image(std::move(name)) {
    SetGradient(Color{0.09f, 0.11f, 0.22f, 0.96f}, Color{0.05f, 0.06f, 0.13f, 0.96f});
    SetCornerRadius(24);
    // The panel itself is made a raycast target, not just the buttons on it.
    SetRaycastTarget(true);
    nameText_ = &Line(*this, "NameText", 24, 16, 420, 38);
    lvText_ = &Line(*this, "LvText", 440, 20, 240, 30);
    Line(*this, "Effect1Caption", 24, 90, 300, 22, UiTheme::kMuted).SetText("効果1");
    effect1Text_ = &Line(*this, "Effect1Text", 24, 118, 460, 28);
    effect1ValueText_ = &Line(*this, "Effect1ValueText", 500, 118, 180, 28);
    Line(*this, "Effect2Caption", 24, 174, 300, 22, UiTheme::kMuted).SetText("効果2");
    effect2Text_ = &Line(*this, "Effect2Text", 24, 202, 460, 28);
    effect2ValueText_ = &Line(*this, "Effect2ValueText", 500, 202, 180, 28);
    awakeningButton_ = &UiTheme::MainButton(*this, "AwakeningButton", "覚醒", {220, 76});
    awakeningButton_->Place({0, 0}, {24, 300}, {220, 76});
    evolutionButton_ = &UiTheme::MainButton(*this, "EvolutionButton", "進化", {220, 76});
    evolutionButton_->Place({0, 0}, {264, 300}, {220, 76});
}

// Reads the data afresh and keeps no copy of it, so the panel changes only when this is called. If
// the owned data or the master row is missing, it returns before touching anything and the
// previous contents stay.
void SupportCharaInfoUIController::UpdateInfo(const SupportCharaData& charaData) {
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    if (own == nullptr || master == nullptr) return;
    nameText_->SetText(master->ShortName());
    lvText_->SetText(fmt::format("Lv.{0}/{1}", own->Lv(), own->MaxLv()));
    effect1Text_->SetText(charaData.FirstBuff());
    // The number comes from the character data but its unit comes from the effect type in the
    // master row. Both must describe the same effect, so the first value pairs with Effect1 and
    // the second with Effect2.
    effect1ValueText_->SetText(
        fmt::format("{0}{1}", charaData.Buff1EffectValue(),
                    Define::GetSupportEffectValueUnit(static_cast<SupportEffectType>(master->Effect1()))));
    // Both branches write both texts, because the panel may have shown another state before: a
    // locked effect has to replace an old value, and a newly opened one has to replace the dash.
    if (own->IsSecondEffectOpen()) {
        effect2Text_->SetText(charaData.SecondBuff());
        effect2ValueText_->SetText(
            fmt::format("{0}{1}", charaData.Buff2EffectValue(),
                        Define::GetSupportEffectValueUnit(static_cast<SupportEffectType>(master->Effect2()))));
    } else {
        effect2Text_->SetText("未開放");
        effect2ValueText_->SetText("-");
    }
    // Evolution is offered only while the character qualifies, so this is decided again at each
    // refresh. The awakening button is left as it is.
    evolutionButton_->SetVisible(charaData.IsEvolvable());
}

}  // namespace Velmora
