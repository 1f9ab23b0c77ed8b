/*
 * Looks up a track's record and score, then delivers a finished clip by one of two routes: a
 * silent clip on the next frame when the platform has no renderer, or a worker thread that renders
 * the score and posts the outcome to the frame dispatcher. The workers share one cancel flag,
 * which the destructor sets before joining them. Each worker also has its own done flag, by which
 * a later load finds the threads it can join.
 */
#include "content/MusicLoader.h"

#include <nlohmann/json.hpp>

#include "content/MusicLibrary.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

MusicLoader& MusicLoader::Instance() { return Runtime::Current().Singleton<MusicLoader>(); }

MusicLoader::MusicLoader() : cancel_(std::make_shared<std::atomic<bool>>(false)) {}

MusicLoader::~MusicLoader() {
    // Renders still running stop at their next block; their results are never delivered.
    cancel_->store(true);
    // Destroying a std::thread that is still joinable ends the program, so each one is joined
    // before the list goes.
    for (Worker& worker : workers_) worker.thread.join();
}

std::optional<BgmDataAsset> MusicLoader::ReadRecord(const std::string& resourceName, double* lengthSeconds) {
    const auto* file = MusicLibrary::Find(resourceName + ".json");
    if (file == nullptr) return std::nullopt;
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const auto json = nlohmann::json::parse(file->content, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Get("sound").error("music record {} does not read", resourceName);
        return std::nullopt;
    }
    BgmDataAsset asset;
    asset.name = resourceName;
    asset.introLength = json.value("introLength", 0.0f);
    asset.endLength = json.value("endLength", 0.0f);
    asset.volume = json.value("volume", 1.0f);
    // Written only on success, so a caller must set its own starting value, as Load does with 0.
    if (lengthSeconds != nullptr) *lengthSeconds = json.value("length", 0.0);
    return asset;
}

void MusicLoader::Load(const std::string& resourceName, std::function<void(const BgmDataAsset&)> onLoaded,
                       std::function<void()> onFailed) {
    double length = 0;
    auto record = ReadRecord(resourceName, &length);
    const auto* score = MusicLibrary::Find(resourceName + ".mid");
    if (!record || score == nullptr) {
        Log::Get("sound").warn("no music named {}", resourceName);
        // Deferred by a frame so that onFailed does not run inside the caller's own call to Load.
        if (onFailed) Runtime::Current().Frames().NextFrame(owner_, std::move(onFailed));
        return;
    }
    auto& runtime = Runtime::Current();
    MidiRenderer* renderer = runtime.Platform().Music();
    if (renderer == nullptr) {
        // Silence of the track's length, with a quarter second to spare past the loop end.
        auto clip = std::make_shared<AudioClip>();
        // The later of the two times counts: length 60 and endLength 58 give 60.5 seconds of
        // silence.
        clip->silentFrames =
            static_cast<int64_t>((std::max<double>(length, record->endLength) + 0.5) * clip->sampleRate);
        record->bgm = std::move(clip);
        runtime.Frames().NextFrame(owner_, [record = *record, onLoaded = std::move(onLoaded)] { onLoaded(record); });
        return;
    }
    // Finished workers are joined as new loads come in, so only the running ones are kept.
    std::erase_if(workers_, [](Worker& w) {
        // A set done flag means the thread has finished its work, so the join below does not wait
        // for a render.
        if (!w.done->load()) return false;
        w.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto alive = owner_.Token();
    std::thread thread([renderer, midi = score->content, record = *record, onLoaded = std::move(onLoaded),
                        onFailed = std::move(onFailed), cancel = cancel_, done,
                        &dispatcher = runtime.Frames().Dispatcher(), alive]() mutable {
        auto rendered = renderer->Render({reinterpret_cast<const uint8_t*>(midi.data()), midi.size()}, cancel.get());
        if (!cancel->load()) {
            if (rendered) record.bgm = std::move(*rendered);
            // Everything, the error too, is handled on the main thread.
            dispatcher.Post([record = std::move(record), error = rendered ? std::string() : rendered.error(),
                             onLoaded = std::move(onLoaded), onFailed = std::move(onFailed), alive] {
                // This runs later on the main thread, when the loader may already be gone; the
                // token tells, and then neither callback runs.
                if (alive.expired()) return;
                if (!error.empty()) {
                    Log::Get("sound").error("music {} could not be rendered: {}", record.name, error);
                    if (onFailed) onFailed();
                    return;
                }
                onLoaded(record);
            });
        }
        // Set last, and also after a cancelled render, because Load takes it as leave to join.
        done->store(true);
    });
    workers_.push_back({std::move(thread), std::move(done)});
}

}  // namespace Velmora
