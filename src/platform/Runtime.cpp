#include "platform/Runtime.h"

#include "platform/Verify.h"

#include "platform/headless/HeadlessBackend.h"

namespace Velmora {
namespace {
Runtime* current = nullptr;
uint64_t lastGeneration = 0;
}

Runtime::Runtime(Options options)
    : backend_(std::move(options.backend)),
      data_(std::move(options.dataDir)),
      random_(std::make_unique<SeededRandom>(options.seed != 0 ? options.seed
                                                               : static_cast<uint64_t>(backend_->WallClock().Now().Ticks()))) {
    VERIFY(current == nullptr);
    current = this;
    generation_ = ++lastGeneration;
}

Runtime::~Runtime() {
    // Singletons may reach each other while they go: destroy newest first, while Current() still works,
    // with the per-type caches invalidated before each goes so nothing reaches one that is already gone.
    while (!singletons_.empty()) {
        generation_ = ++lastGeneration;
        SingletonSlot last = std::move(singletons_.back());
        singletons_.pop_back();
    }
    generation_ = ++lastGeneration;
    current = nullptr;
}

std::unique_ptr<Runtime> Runtime::Headless(std::filesystem::path dataDir, DateTime start, uint64_t seed) {
    Options options;
    options.backend = std::make_unique<HeadlessBackend>(start);
    options.dataDir = std::move(dataDir);
    options.seed = seed;
    return std::make_unique<Runtime>(std::move(options));
}

Runtime& Runtime::Current() {
    VERIFY(current != nullptr);
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

HeadlessBackend* Runtime::Headless() { return dynamic_cast<HeadlessBackend*>(backend_.get()); }

void Runtime::UnloadUnusedAssets(std::function<void()> onCompleted) {
    for (auto& unloader : assetUnloaders_) unloader();
    frames_.NextFrame(owner_, std::move(onCompleted));
}

void Runtime::RunFrame() {
    VERIFY(frameDepth_ == 0);  // a frame inside a frame would corrupt the frame work being stepped
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inFrame(frameDepth_);
    double delta = backend_->WaitNextFrame();
    if (backend_->InBackground()) {
        if (suspended_) return;
        // This frame still runs: it is the one in which the game learns that it is leaving.
        suspended_ = true;
        backend_->Audio().SetPaused(true);
    } else if (suspended_) {
        suspended_ = false;
        backend_->Audio().SetPaused(false);
        delta = FrameRuntime::kFrameDelta;  // the time away is not game time
    }
    frames_.Step(delta);
    if (frameEndHook_) frameEndHook_();
    backend_->EndFrame();
}

void Runtime::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) RunFrame();
}

}  // namespace Velmora
