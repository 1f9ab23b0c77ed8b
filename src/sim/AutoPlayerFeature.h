#pragma once
// One thing the simulated player knows how to do: reserve skills, claim achievements, level up the pair,
// summon, send expeditions… Each feature looks at the screen and acts only through the UI automation,
// tapping nodes by name or path the way a player would; it may read the game's records to decide what
// is worth doing, never to change them.
//
// The simulator calls every feature once a frame, in list order (AutoPlayerFeatures.cpp). A feature that
// starts a flow of its own (opens a screen, answers a confirmation) returns Turn::Busy until the flow is
// over: while it is busy it alone is called, and the simulator's own pop-up closer leaves the pop-ups to
// it. A busy feature must end its flow on its own (close what it opened), also when a step fails.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Velmora {
class Runtime;
class UiAutomation;
}  // namespace Velmora

namespace Velmora::Sim {

struct AutoPlayContext {
    UiAutomation& ui;
    Runtime& runtime;
    int64_t frame = 0;  // frames run so far by the runtime
    // Whether the player takes offers that cost a video (a player who never watches one declines them).
    bool watchVideos = true;

    // The battle screen is in front and waits for the player: no pop-up, no menu screen over it, no
    // fade. The moment to start a flow.
    bool IdleOnBattle() const;
};

class AutoPlayerFeature {
public:
    enum class Turn { Pass, Busy };

    virtual ~AutoPlayerFeature() = default;
    virtual std::string_view Name() const = 0;

    // Looks at the screen and perhaps acts. Called every frame: throttle looks with ctx.frame.
    virtual Turn Step(AutoPlayContext& ctx) = 0;

    // Adds this feature's figures to one simulated day of the report (an object): what the game's
    // records hold at the end of the day (characters owned, levels…) and counts of what the feature
    // did since the run began (the report takes the differences between days).
    virtual void Report(nlohmann::ordered_json& day) const { (void)day; }
};

}  // namespace Velmora::Sim
