#pragma once
// The simulated player's care for the party: every little while it opens the character list and grows
// the fighting pair the way an attentive player would — levels the pair and the supports attending
// them while experience lasts (the pair first, as soon as a level can be paid; the supports from what is
// left over), then on the detail screen releases seals, raises belongings and protection jewels when the
// items are there, revives a character when it pays, opens support slots it can pay for and fills empty slots
// with the strongest free support characters; last it awakens support characters and evolves those that
// become battle characters, once their items are held. Everything goes through the screens' buttons.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

class RosterAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "roster"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int LevelUps() const { return levelUps_; }

private:
    enum class Stage {
        Idle,
        OpeningList,
        Levelling,
        OpeningInfo,
        Growing,
        Attaching,
        OpeningSupportInfo,
        GrowingSupport,
        ClosingInfo,
        ClosingList
    };

    Turn Idle(AutoPlayContext& ctx);
    Turn Levelling(AutoPlayContext& ctx);
    Turn Growing(AutoPlayContext& ctx);
    Turn Attaching(AutoPlayContext& ctx);
    Turn GrowingSupport(AutoPlayContext& ctx);
    Turn Finish(AutoPlayContext& ctx);
    // Taps a node of the list, scrolling the list first when the node lies outside its view.
    bool TapInList(AutoPlayContext& ctx, const std::string& path);
    // The pair's character whose detail screen still has work, or 0.
    int NextCharaToGrow() const;

    Stage stage_ = Stage::Idle;
    int64_t startedAt_ = 0;
    int64_t lastVisitAt_ = -1'000'000;
    std::vector<int> toGrow_;
    int growingId_ = 0;
    std::vector<int> supportsToGrow_;
    int growingSupportId_ = 0;
    int attachSlot_ = -1;
    bool onSupportTab_ = false;
    int visitLevelUps_ = 0;
    int levelUps_ = 0;
    int supportLevelUps_ = 0;
    int sealReleases_ = 0;
    int belongingsLvUps_ = 0;
    int slotsOpened_ = 0;
    int supportsAttached_ = 0;
    int protectionLvUps_ = 0;
    int revives_ = 0;
    int awakenings_ = 0;
    int evolutions_ = 0;
};

}  // namespace Velmora::Sim
