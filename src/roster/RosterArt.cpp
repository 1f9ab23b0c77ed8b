#include "roster/RosterArt.h"

#include "master/MasterDataManager.h"
#include "presentation/art/CharaIconArt.h"
#include "presentation/art/CharaLook.h"

namespace Velmora::RosterArt {

using CommonLibrary::CharaType;

namespace {

Art::CharaLook LookOf(CharaType type, int charaId) {
    const auto& master = Master::MasterDataManager::Instance();
    if (type == CharaType::BattleChara) {
        const auto* row = master.GetBattleCharaMasterById(charaId);
        return Art::CharaLook::Of(charaId, row != nullptr ? row->Species() : 1,
                                  row != nullptr ? row->Attack1Effect() : 0);
    }
    const auto* row = master.GetSupportCharaMasterById(charaId);
    // Support characters take a look from the ids past the battle characters', so the two kinds differ.
    return Art::CharaLook::Of(1000 + charaId, row != nullptr ? row->Species() : 1, 0);
}

}  // namespace

Color CharaColor(CharaType type, int charaId) {
    const Art::CharaLook look = LookOf(type, charaId);
    return type == CharaType::BattleChara ? look.outfit : look.accent;
}

void SetCharaPicture(UI::Image& image, CharaType type, int charaId, bool owned) {
    image.SetTexture(Art::CharaIconArt::Texture(type, charaId));
    // Tinted black, the portrait becomes the silhouette of a character still to be met.
    image.SetColor(owned ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
}

}  // namespace Velmora::RosterArt
