#pragma once
// The summon's show, a little over three seconds: a magic circle fades in and spins up, a pillar of
// light in the colour of the result's rank rises, a flash, and the character's portrait comes out of
// the light among sparks. Rarer results get a warmer pillar, more sparks and a second ring. A tap
// anywhere skips to the end. Runs on real time.
#include <array>
#include <functional>

#include "core/Enumerations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace Velmora {

class GachaEffectController : public UI::Node {
public:
    static constexpr double kDuration = 3.2;
    static constexpr double kFlashSeconds = 1.8;
    // How rare a result is: 0 a support character, 1 a battle character, 2 a rare one.
    enum class Rank { Common, Fine, Rare };

    explicit GachaEffectController(std::string name);

    void Play(CommonLibrary::CharaType charaType, int charaId, Rank rank, std::function<void()> onShown);
    // The summoning circle the show spins up: white on clear, to be tinted; painted once.
    static Render::TextureId CircleTexture();
    void Skip();
    bool IsPlaying() const { return playing_; }
    Rank CurrentRank() const { return rank_; }

private:
    void Pose(float t);
    void Finish();

    UI::Button* skipArea_;
    UI::Image* backdrop_;
    UI::Image* circle_;
    UI::Image* outerCircle_;
    UI::Image* pillar_;
    UI::Image* flash_;
    UI::Image* portrait_;
    std::array<UI::Image*, 16> sparks_{};
    Rank rank_ = Rank::Common;
    double elapsed_ = 0;
    bool playing_ = false;
    bool flashSounded_ = false;
    std::function<void()> onShown_;
};

}  // namespace Velmora
