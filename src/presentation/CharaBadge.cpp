/*
 * Builds character badges and picker rows out of plain UI nodes, from the master row, the player's
 * own data and the character's look. AddRow uses Add for its portrait and then moves it to the
 * row's left edge; SetRowUnavailable later finds that portrait again by its node name. The nodes
 * belong to their parent, and the callers get references to them.
 */
#include "presentation/CharaBadge.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"
#include "presentation/art/CharaLook.h"

namespace Velmora {

UI::Image& CharaBadge::Add(UI::Node& parent, std::string name, int battleCharaId, float size, bool nameBand) {
    const auto* master = Master::MasterDataManager::Instance().GetBattleCharaMasterById(battleCharaId);
    // An id without a master row still gets a badge: species 1 and effect 0 stand in, and the name
    // stays empty.
    const Art::CharaLook look =
        Art::CharaLook::Of(battleCharaId, master != nullptr ? master->Species() : 1,
                           master != nullptr ? master->Attack1Effect() : 0);
    auto& rim = parent.Add<UI::Image>(std::move(name));
    rim.Place({0.5f, 0.5f}, {0, 0}, {size, size});
    rim.SetGradient(look.accent, Color{look.accent.r * 0.6f, look.accent.g * 0.6f, look.accent.b * 0.6f, 1});
    rim.SetCornerRadius(size / 2);
    // The character's portrait; her colours fill the disc until it comes.
    auto& face = rim.Add<UI::Image>("Face");
    // An inset of 6% on each side leaves 88% of the size, and a radius of 44% makes that a circle:
    // at size 100 the face is 88 across with a radius of 44.
    face.Stretch(size * 0.06f, size * 0.06f, size * 0.06f, size * 0.06f);
    face.SetGradient(look.hair, look.outfit);
    face.SetCornerRadius(size * 0.44f);
    // With untint set the gradient stays as the placeholder and turns white when the portrait
    // arrives.
    ContentPictures::CharaIcon(face, CommonLibrary::CharaType::BattleChara, battleCharaId, true);
    if (!nameBand) return rim;
    auto& band = rim.Add<UI::Image>("NameBand", Color{0.08f, 0.06f, 0.14f, 0.78f});
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 1});
    // The anchors stretch the band over the full width, so the 0 adds nothing to it; only the
    // height is fixed.
    band.SetSize({0, size * 0.3f});
    band.SetCornerRadius(size * 0.1f);
    auto& label = UiTheme::Label(band, "NameText", master != nullptr ? master->ShortName() : std::string(),
                                 size * 0.2f, UiTheme::kPaper, UI::HAlign::Center, true);
    label.Stretch();
    return rim;
}

UI::Button& CharaBadge::AddRow(UI::Node& parent, int battleCharaId, float height) {
    auto& row = parent.Add<UI::Button>(fmt::format("Chara{}", battleCharaId));
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetSize({0, height});
    row.SetGradient(Color::Rgb(0xfdf6e8), Color::Rgb(0xecdfc6));
    row.SetCornerRadius(20);
    // A row 100 high gets a badge of 82, with 9 free above and below. It ends at 94 and the texts
    // start at 110.
    const float badge = height - 18;
    // The full name stands beside the badge: no band of the short name across the portrait.
    Add(row, "CharaIcon", battleCharaId, badge, false).Place({0, 0.5f}, {12, 0}, {badge, badge});
    const auto* master = Master::MasterDataManager::Instance().GetBattleCharaMasterById(battleCharaId);
    const auto* own = CommonLibrary::GameManager::Instance().GetBattleCharaOwnDataById(battleCharaId);
    UiTheme::Label(row, "NameText", master != nullptr ? master->Name() : std::string(), 27, UiTheme::kInk,
                   UI::HAlign::Left, true)
        .Place({0, 0.5f}, {badge + 28, -18}, {340, 40});
    // A character the player does not own shows as Lv0.
    UiTheme::Label(row, "LvText", fmt::format("Lv{0}", own != nullptr ? own->Lv() : 0), 24, UiTheme::kInkSoft,
                   UI::HAlign::Left)
        .Place({0, 0.5f}, {badge + 28, 22}, {200, 34});
    return row;
}

// Adds a new tag at each call, so it is meant to run once for a row.
void CharaBadge::SetRowUnavailable(UI::Button& row, const std::string& reason) {
    auto& tag = row.Add<UI::Image>("StateTag", UiTheme::kSubBottom);
    tag.Place({1, 0.5f}, {-18, 0}, {150, 50});
    tag.SetCornerRadius(25);
    UiTheme::Label(tag, "StateText", reason, 25, UiTheme::kPaper, UI::HAlign::Center, true).Stretch();
    // Greyed, not faded: the row drains to grey and the portrait dims, while her name, level and state
    // stay readable.
    row.SetInteractable(false);
    // The name is the one AddRow gives the badge; a row without such a child just keeps its look.
    if (auto* icon = row.Find("CharaIcon")) icon->SetAlpha(0.5f);
}

}  // namespace Velmora
