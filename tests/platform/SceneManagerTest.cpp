// Loading screens by name, replacing or on top, and unloading them: the work and the completion
// callbacks come on the next frame, and an unloaded screen's frame work stops with it.
#include <gtest/gtest.h>

#include <map>

#include "platform/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Stage.h"
#include "support/HeadlessTest.h"

namespace Velmora::Scene {
namespace {

// Loads and unloads screens through the SceneManager and watches the loaded names, the stage's
// canvases and a tick count per screen. The fixture registers a factory for A, B and C; the
// manager calls it when a load is carried out. A started screen then adds to its own counter in
// the fixture's map on its frames. Requests take effect when a frame runs, so a test asks first,
// runs frames, then looks.
class CountingScreen : public Screen {
public:
    CountingScreen(std::string name, int& ticks) : Screen(std::move(name)), ticks_(ticks) {}
    void Start() override {
        // Passing the screen as owner ties the callback to its lifetime; it captures this, so it
        // must not outlive the screen.
        Runtime::Current().Frames().EveryFrame(*this, [this] { ++ticks_; });
    }

private:
    int& ticks_;
};

class SceneManagerTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            // The screen keeps a reference into the map, which stays valid because std::map does
            // not move its entries when others are added.
            scenes().Register(name, [this, name] { return std::make_unique<CountingScreen>(name, ticks[name]); });
        }
    }
    SceneManager& scenes() { return SceneManager::Instance(); }
    std::map<std::string, int> ticks;
};

TEST_F(SceneManagerTest, LoadsOnTheNextFrameThenCallsBack) {
    bool done = false;
    scenes().LoadScene("A", LoadMode::Single, [&] { done = true; });
    EXPECT_FALSE(scenes().IsLoaded("A"));
    EXPECT_FALSE(done);
    Rt().RunFrame();
    EXPECT_TRUE(scenes().IsLoaded("A"));
    EXPECT_TRUE(done);
    EXPECT_EQ(UI::Stage::Instance().Canvases().size(), 1u);
}

TEST_F(SceneManagerTest, AdditiveStacksSingleReplacesAll) {
    scenes().LoadScene("A");
    // Both requests are pending when the frame runs and are carried out in the order they were
    // made.
    scenes().LoadScene("B", LoadMode::Additive);
    Rt().RunFrame();
    EXPECT_EQ(scenes().LoadedNames(), (std::vector<std::string>{"A", "B"}));
    // Later screens are drawn and hit on top.
    EXPECT_EQ(UI::Stage::Instance().Canvases().back()->Name(), "B");
    scenes().LoadScene("C");
    Rt().RunFrame();
    EXPECT_EQ(scenes().LoadedNames(), std::vector<std::string>{"C"});
    EXPECT_EQ(UI::Stage::Instance().Canvases().size(), 1u);
}

TEST_F(SceneManagerTest, UnloadStopsTheScreensFrameWork) {
    bool unloaded = false;
    scenes().LoadScene("A");
    scenes().LoadScene("B", LoadMode::Additive);
    Rt().RunFrames(3);
    const int before = ticks["A"];
    scenes().UnloadScene("A", [&] { unloaded = true; });
    Rt().RunFrames(3);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(scenes().IsLoaded("A"));
    // The one extra tick allows for A doing its frame work in the same frame that unloads it.
    EXPECT_LE(ticks["A"], before + 1);
    // B can have at most 3 ticks from the first three frames, so more proves it kept running after
    // A went.
    EXPECT_GT(ticks["B"], 3);
}

TEST_F(SceneManagerTest, UnknownNamesAreLoggedAndLoadNothing) {
    Log::ClearRecent();
    bool done = false;
    scenes().LoadScene("Nowhere", LoadMode::Single, [&] { done = true; });
    Rt().RunFrame();
    EXPECT_FALSE(done);
    EXPECT_TRUE(scenes().LoadedNames().empty());
    ASSERT_FALSE(Log::Recent().empty());
    EXPECT_NE(Log::Recent().back().find("no screen named Nowhere to load"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Scene
