/*
 * Steps a headless runtime frame by frame and checks on which frame, and in which order, scheduled
 * work runs. The scheduling tests register callbacks under an Owner, advance the frames, then
 * compare what the callbacks recorded; work ends when its Owner is cancelled or destroyed. A frame
 * lasts a thirtieth of a second, so a due time translates into an exact frame number.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

class FrameRuntimeTest : public Testing::HeadlessTest {};

TEST_F(FrameRuntimeTest, EveryFrameRunsInRegistrationOrderFromTheNextFrame) {
    Owner owner;
    std::vector<std::string> calls;
    Rt().Frames().EveryFrame(owner, [&] { calls.push_back("a"); });
    // The size is 2 only in the first frame, right after the first "b", so "late" is registered
    // once. It runs in the second frame behind the two older entries.
    Rt().Frames().EveryFrame(owner, [&] {
        calls.push_back("b");
        // Registered mid-frame: starts on the following frame.
        if (calls.size() == 2) Rt().Frames().NextFrame(owner, [&] { calls.push_back("late"); });
    });
    EXPECT_TRUE(calls.empty());
    Rt().RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b", "late"}));
}

TEST_F(FrameRuntimeTest, WorkStopsWithItsOwner) {
    int ticks = 0;
    {
        Owner owner;
        Rt().Frames().EveryFrame(owner, [&] { ++ticks; });
        Rt().RunFrames(3);
    }
    Rt().RunFrames(3);
    EXPECT_EQ(ticks, 3);

    Owner cancelling;
    int runs = 0;
    // The callback cancels the owner of the very entry that is running: the call under way
    // finishes, and no further one follows.
    Rt().Frames().EveryFrame(cancelling, [&] {
        ++runs;
        cancelling.CancelAll();
    });
    Rt().RunFrames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameRuntimeTest, WatchFiresAtStartAndOnEveryChange) {
    Owner owner;
    int value = 5;
    std::vector<int> seen;
    // Each value is compared with the one seen last, not with all earlier ones, so going back to 5
    // counts as a change while the unchanged second frame adds nothing.
    Rt().Frames().Watch<int>(owner, [&] { return value; }, [&](const int& v) { seen.push_back(v); });
    Rt().RunFrames(2);
    value = 6;
    Rt().RunFrames(2);
    value = 5;
    Rt().RunFrame();
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 5}));
}

TEST_F(FrameRuntimeTest, DelayFiresOnTheFirstFrameAtOrPastItsTime) {
    Owner owner;
    int64_t firedAt = -1;
    // 1 s at 30 fps: due at game time 1.0, reached on frame 30 of the frames stepped after registering.
    Rt().Frames().Delay(owner, 1.0, [&] { firedAt = Rt().Frames().FrameCount(); });
    Rt().RunFrames(29);
    EXPECT_EQ(firedAt, -1);
    // These frames go past the due one: a second firing would overwrite firedAt, so 30 also shows
    // that the delay runs once.
    Rt().RunFrames(5);
    EXPECT_EQ(firedAt, 30);
}

TEST_F(FrameRuntimeTest, TimeScaleSpeedsGameTimeButNotRealTime) {
    Owner owner;
    bool game = false;
    bool real = false;
    Rt().Frames().SetTimeScale(2.0f);
    Rt().Frames().Delay(owner, 1.0, [&] { game = true; }, TimeKind::Game);
    Rt().Frames().Delay(owner, 1.0, [&] { real = true; }, TimeKind::Real);
    // At double speed 16 frames make 32/30 s of game time but only 16/30 s of real time. The 15
    // frames after that bring real time to 31/30 s.
    Rt().RunFrames(16);
    EXPECT_TRUE(game);
    EXPECT_FALSE(real);
    Rt().RunFrames(15);
    EXPECT_TRUE(real);
}

TEST_F(FrameRuntimeTest, EveryWindowRunsOnceAfterEachWindow) {
    Owner owner;
    std::vector<int64_t> frames;
    Rt().Frames().EveryWindow(owner, 1.0, [&] { frames.push_back(Rt().Frames().FrameCount()); });
    Rt().RunFrames(91);
    EXPECT_EQ(frames, (std::vector<int64_t>{30, 60, 90}));
}

// Delays and windows wait in queues, yet run on the frames, and in the places among the frame's work,
// where they would run were each asked on every frame: in registration order, not when they were due.
std::vector<std::string> TimerTrace(Runtime& rt) {
    auto& frames = rt.Frames();
    std::vector<std::string> trace;
    // Each note starts with the frame number, so two traces compare equal only if both runtimes
    // start from the same frame count.
    auto note = [&](const char* what) { trace.push_back(std::to_string(frames.FrameCount()) + what); };
    Owner a, b;
    frames.EveryFrame(a, [&] { note("e1"); });
    frames.Delay(a, 0.1, [&] { note("d1"); });  // due on frame 3
    frames.EveryFrame(a, [&] {
        note("e2");
        // Registered during frame 3: its first look is frame 4, after everything older.
        if (frames.FrameCount() == 3) frames.Delay(a, 0, [&] { note("d0"); });
    });
    // A window of 0.1 s is three frames long, so it closes on frames 3 and 6, and its note keeps
    // its place between e2 and e3.
    frames.EveryWindow(a, 0.1, [&] { note("w"); });
    frames.Delay(b, 0.1, [&] { note("dB"); });  // its owner cancels before it falls due
    frames.EveryFrame(a, [&] {
        note("e3");
        if (frames.FrameCount() == 2) b.CancelAll();
    });
    // 0.05 s is one and a half frames, hence frame 2. It was registered after e3 and so runs
    // behind it.
    frames.Delay(a, 0.05, [&] { note("dr"); }, TimeKind::Real);  // real time, due on frame 2
    // Due on frame 6. The work it posts waits for frame 7, where the new delay comes last as the
    // youngest entry.
    frames.Delay(a, 0.2, [&] {
        note("d2");
        // Posted from "a worker": its delay registers before the next frame's work and is due at once.
        frames.Dispatcher().Post([&] { frames.Delay(a, 0, [&] { note("posted"); }); });
    });
    rt.RunFrames(7);
    return trace;
}

TEST_F(FrameRuntimeTest, QueuedTimersRunWhereTimersAskedEveryFrameWould) {
    const std::vector<std::string> queued = TimerTrace(Rt());
    // A new runtime starts the frame count over; on the old one the second trace would begin at
    // frame 8 and could not match.
    StartRuntime();
    Rt().Frames().SetTimerStepping(FrameRuntime::TimerStepping::Polled);
    const std::vector<std::string> polled = TimerTrace(Rt());
    EXPECT_EQ(queued, polled);
    // The comparison above would also pass if both ways of stepping were wrong alike, so the order
    // is spelled out too.
    EXPECT_EQ(queued, (std::vector<std::string>{"1e1", "1e2", "1e3",                          //
                                                 "2e1", "2e2", "2e3", "2dr",                   //
                                                 "3e1", "3d1", "3e2", "3w", "3e3",             //
                                                 "4e1", "4e2", "4e3", "4d0",                   //
                                                 "5e1", "5e2", "5e3",                          //
                                                 "6e1", "6e2", "6w", "6e3", "6d2",             //
                                                 "7e1", "7e2", "7e3", "7posted"}));
}

TEST_F(FrameRuntimeTest, TimersLeftWithoutAnOwnerLetGoOfWhatTheyHold) {
    auto held = std::make_shared<int>(0);
    {
        Owner owner;
        Rt().Frames().Delay(owner, 3600, [held] {});
        Rt().Frames().EveryWindow(owner, 60, [held] {}, TimeKind::Real);
        // One reference is held here and one by each of the two callbacks.
        EXPECT_EQ(held.use_count(), 3);
    }
    Rt().RunFrame();
    EXPECT_EQ(held.use_count(), 1) << "the owner went: its timers go on the next frame, not when they are due";
    EXPECT_EQ(Rt().Frames().EntryCount(), 0u);
}

TEST(ThrottleTest, FirstPassesThenOncePerWindow) {
    ThrottleFirst seconds(1.0);
    EXPECT_TRUE(seconds.Pass(0.0));
    EXPECT_FALSE(seconds.Pass(0.99));
    // The refused call at 0.99 does not restart the window, which still counts from the pass at
    // 0.0. Likewise frame 70 is 60 frames after the pass on frame 10.
    EXPECT_TRUE(seconds.Pass(1.0));
    FrameThrottle frames(60);
    EXPECT_TRUE(frames.Pass(10));
    EXPECT_FALSE(frames.Pass(69));
    EXPECT_TRUE(frames.Pass(70));
}

TEST_F(FrameRuntimeTest, HeadlessClockAdvancesOneSecondPerThirtyFrames) {
    const DateTime start = Rt().Now();
    // A thirtieth of a second has no exact binary fraction, so matching to the tick after 108000
    // frames shows that rounding errors do not pile up.
    Rt().RunFrames(30 * 3600);
    EXPECT_EQ((Rt().Now() - start).Ticks(), TimeSpan::kTicksPerHour);
}

TEST_F(FrameRuntimeTest, PostedWorkRunsOnTheMainThreadAtTheNextFrame) {
    int value = 0;
    std::thread worker([&] { Rt().Frames().Dispatcher().Post([&] { value = 7; }); });
    // Joining first makes sure the work has been posted, so the 0 below shows that posting only
    // queues it.
    worker.join();
    EXPECT_EQ(value, 0);
    Rt().RunFrame();
    EXPECT_EQ(value, 7);
}

struct Counter {
    static inline int created = 0;
    Counter() { ++created; }
};

TEST_F(FrameRuntimeTest, SingletonsAreFreshPerRuntime) {
    // The count is static and outlives any runtime, so it is reset before use.
    Counter::created = 0;
    Rt().Singleton<Counter>();
    Rt().Singleton<Counter>();
    EXPECT_EQ(Counter::created, 1);
    StartRuntime();
    Rt().Singleton<Counter>();
    EXPECT_EQ(Counter::created, 2);
}

}  // namespace
}  // namespace Velmora
