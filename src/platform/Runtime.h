#pragma once
// The process-wide runtime: it owns the platform back-end, the frame runtime, the random source, the
// data directory and every singleton the game creates on first use. A test builds a fresh Runtime and
// gets fresh singletons and a fake clock; destroying it destroys them in reverse order of creation.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/Backend.h"
#include "platform/DataDirectory.h"
#include "platform/FrameRuntime.h"
#include "platform/Random.h"
#include "platform/Verify.h"

namespace Velmora {

class HeadlessBackend;

class Runtime {
public:
    struct Options {
        std::unique_ptr<Backend> backend;
        std::filesystem::path dataDir = DataDirectory::DefaultPath();
        uint64_t seed = 0;  // 0: seeded from the wall clock
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // A headless runtime with its fake clock at `start`.
    static std::unique_ptr<Runtime> Headless(std::filesystem::path dataDir, DateTime start, uint64_t seed = 1);

    static Runtime& Current();
    static bool HasCurrent();

    Backend& Platform() { return *backend_; }
    // The headless back-end, or nullptr on the desktop.
    HeadlessBackend* Headless();
    const Clock& WallClock() const { return backend_->WallClock(); }
    DateTime Now() const { return backend_->WallClock().Now(); }
    FrameRuntime& Frames() { return frames_; }
    RandomSource& Random() { return *random_; }
    DataDirectory& Data() { return data_; }

    // Releases the assets nothing references any more: runs every registered unloader, then calls
    // onCompleted on the next frame (never inside this call).
    void UnloadUnusedAssets(std::function<void()> onCompleted);
    void AddAssetUnloader(std::function<void()> unloader) { assetUnloaders_.push_back(std::move(unloader)); }

    // One frame: wait (or, headless, advance the fake clock), run the game's work, end the frame.
    //
    // In the background the game stands still. The frame that finds the platform gone to the background
    // still runs, so the lifecycle sees it, stores the fight and saves; from then on RunFrame only waits
    // (the desktop for window events, headless it moves the fake clock on by a frame) while game time,
    // play minutes and the battle stay where they were, and the sound is held. The first frame back
    // covers one frame's time, not the time away, and the lifecycle's return pays the resume reward for
    // the wall-clock minutes away. A headless caller leaves and comes back with
    //     Platform().SetInBackground(true);  RunFrame();    // the pause and its save
    //     FakeWallClock().Advance(away);                    // and/or more RunFrame() calls
    //     Platform().SetInBackground(false); RunFrames(2);  // the return, then the resume check
    void RunFrame();
    // True while a frame runs (its callbacks included): UI automation called from inside a frame only
    // queues its input for this frame's end instead of running frames of its own.
    bool InFrame() const { return frameDepth_ > 0; }
    // Whether the last RunFrame left the game standing still in the background.
    bool IsSuspended() const { return suspended_; }
    // Runs after each frame's game work, before the back-end ends the frame: the engine handles the
    // frame's pointer input and hands the frame it built to the renderer here. One hook; empty clears it.
    void SetFrameEndHook(std::function<void()> hook) { frameEndHook_ = std::move(hook); }
    void RunFrames(int64_t count);
    void RunSeconds(double seconds) { RunFrames(static_cast<int64_t>(seconds * FrameRuntime::kFrameRate + 0.5)); }

    // The one instance of T, created on first use. If T has `void OnSingletonCreated()`, it runs right
    // after the instance is registered, so it may reach T::Instance() itself.
    template <class T>
    T& Singleton() {
        if (T* found = Find<T>()) return *found;
        auto* created = new T();
        singletons_.push_back({std::type_index(typeid(T)),
                               std::unique_ptr<void, void (*)(void*)>(created, [](void* p) { delete static_cast<T*>(p); })});
        if constexpr (requires(T& t) { t.OnSingletonCreated(); }) created->OnSingletonCreated();
        return *created;
    }
    template <class T>
    bool HasSingleton() const {
        return Find<T>() != nullptr;
    }

private:
    struct SingletonSlot {
        std::type_index key;
        std::unique_ptr<void, void (*)(void*)> object;
    };

    // The instance of T, or nullptr. Asked on hot per-frame paths, also of singletons that are never
    // made (the tutorial's, once it is over): the answer is kept per type for this runtime, a found one
    // for good, a missing one until another singleton is made.
    template <class T>
    T* Find() const {
        static thread_local struct {
            uint64_t generation = 0;
            size_t count = 0;
            T* found = nullptr;
        } cache;
        if (cache.generation == generation_ && (cache.found != nullptr || cache.count == singletons_.size())) {
            return cache.found;
        }
        T* found = nullptr;
        for (const auto& s : singletons_) {
            if (s.key == std::type_index(typeid(T))) {
                found = static_cast<T*>(s.object.get());
                break;
            }
        }
        cache = {generation_, singletons_.size(), found};
        return found;
    }

    std::unique_ptr<Backend> backend_;
    DataDirectory data_;
    std::unique_ptr<RandomSource> random_;
    FrameRuntime frames_;
    std::vector<SingletonSlot> singletons_;
    std::vector<std::function<void()>> assetUnloaders_;
    Owner owner_;
    uint64_t generation_;  // unique per runtime, so per-type caches of an earlier runtime are never used
    std::function<void()> frameEndHook_;
    bool suspended_ = false;
    int frameDepth_ = 0;
};

}  // namespace Velmora
