#pragma once
// The ten results of a ten-fold summon, in draw order. They come out one by one, each with its
// rarity, its name and its mark under the portrait (never over the face); a tap on すべて表示, or on
// the pop-up, shows the rest at once. A tap on a portrait shows the character's information.
#include <vector>

#include "presentation/PopupControllerBase.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

class GachaConsecutiveResultPopupController : public PopupControllerBase {
public:
    // Between one result coming out and the next (real time).
    static constexpr double kRevealInterval = 0.3;

    explicit GachaConsecutiveResultPopupController(std::string name);
    void SetUp(const std::vector<GachaResult>& gachaResultList);
    // Shows every result still hidden.
    void RevealAll();
    int RevealedCount() const { return revealed_; }

    // "★", "★★" or "★★★": how rare the summon's table makes a character.
    static std::string RarityText(CommonLibrary::CharaType charaType, int charaId);

private:
    void Reveal(size_t index);

    std::vector<UI::Node*> cells_;
    UI::Button* revealAllButton_ = nullptr;
    UI::Button* revealTapArea_ = nullptr;
    int revealed_ = 0;
    double shownAt_ = 0;
};

}  // namespace Velmora
