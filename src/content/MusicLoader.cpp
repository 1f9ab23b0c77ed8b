/*
 * Checks a track's playback record and turns its MIDI score into a clip the game can play. Loading
 * by name finds both in the built-in library and passes them to the overload that takes a record
 * and a score. That one makes a silent clip, renders in place or renders on a worker thread,
 * depending on the platform's renderer. In all three cases the result reaches the caller through a
 * later callback, not during the call. Workers share one cancel flag, and each has a done flag
 * that tells when it can be joined.
 */
#include "content/MusicLoader.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/MusicLibrary.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

MusicLoader& MusicLoader::Instance() { return Runtime::Current().Singleton<MusicLoader>(); }

// The one flag is shared with every worker, so a single store stops them all.
MusicLoader::MusicLoader() : cancel_(std::make_shared<std::atomic<bool>>(false)) {}

MusicLoader::~MusicLoader() {
    // Renders still running stop at their next block; their results are never delivered.
    cancel_->store(true);
    // A std::thread destroyed while still joinable ends the program, so each one is joined; the
    // flag set above keeps the wait short.
    for (Worker& worker : workers_) worker.thread.join();
}

namespace {

// A number of the record: present, finite and within [low, high].
Result<double> NumberOf(const nlohmann::json& json, const char* key, double low, double high, bool required,
                        double fallback) {
    // A key that is there with a wrong value is an error even when it is optional, and a JSON null
    // counts as there. The fallback is returned without a range check.
    const auto it = json.find(key);
    if (it == json.end()) {
        if (required) return Err{fmt::format("{} is missing", key)};
        return fallback;
    }
    if (!it->is_number()) return Err{fmt::format("{} is not a number", key)};
    const double value = it->get<double>();
    // NaN compares false with both limits, so it needs the separate finite test.
    if (!std::isfinite(value) || value < low || value > high) {
        return Err{fmt::format("{} is {}, outside {}–{}", key, value, low, high)};
    }
    return value;
}

// No track runs anywhere near a day; the limit keeps a silent clip's size sane.
constexpr double kLongestTrack = 3600;

}  // namespace

Result<MusicRecord> MusicRecord::Parse(const std::string& resourceName, std::string_view text) {
    // The last argument turns exceptions off; broken text comes back as a discarded value, tested
    // on the next line.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return Err{std::string("not a JSON object")};
    MusicRecord record;
    record.track.name = resourceName;
    const auto score = json.find("bgm");
    if (score == json.end() || !score->is_string()) return Err{std::string("bgm (the score's file name) is missing")};
    record.score = score->get<std::string>();
    // Both kinds of slash are refused on every platform, so the name cannot lead into another
    // folder.
    if (record.score.empty() || record.score.size() > 200 || record.score.find_first_of("/\\") != std::string::npos ||
        record.score == "." || record.score == "..") {
        return Err{fmt::format("bgm \"{}\" is not a plain file name", record.score)};
    }
    // Only the length is required. The loop points fall back to 0 and the volume to 1.
    VELMORA_TRY(const double length, NumberOf(json, "length", 0, kLongestTrack, true, 0));
    VELMORA_TRY(const double intro, NumberOf(json, "introLength", 0, kLongestTrack, false, 0));
    VELMORA_TRY(const double end, NumberOf(json, "endLength", 0, kLongestTrack, false, 0));
    VELMORA_TRY(const double volume, NumberOf(json, "volume", 0, 1, false, 1));
    // Checked as they are kept, in single precision, so a record written back reads the same.
    record.length = length;
    record.track.introLength = static_cast<float>(intro);
    record.track.endLength = static_cast<float>(end);
    record.track.volume = static_cast<float>(volume);
    const float loopStart = record.track.introLength, loopEnd = record.track.endLength;
    // An end of 0 means no loop end is set and passes with any start. Otherwise the end must lie
    // beyond the start: 4 to 4 is refused, 4 to 60 passes if the track is at least 60 seconds
    // long.
    if (loopEnd != 0 && loopEnd <= loopStart) {
        return Err{fmt::format("the loop ends at {} s, before it starts at {} s", loopEnd, loopStart)};
    }
    if (loopEnd > length) return Err{fmt::format("the loop ends at {} s, after the track's {} s", loopEnd, length)};
    return record;
}

// The resource name is not written, since Parse takes it from its caller.
std::string MusicRecord::ToJson() const {
    nlohmann::json json;
    json["bgm"] = score;
    json["introLength"] = track.introLength;
    json["endLength"] = track.endLength;
    json["length"] = length;
    json["volume"] = track.volume;
    return json.dump(2);
}

// An unknown track gives nothing without a log line here; a record that is found but refused is
// logged as an error.
std::optional<MusicRecord> MusicLoader::ReadRecord(const std::string& resourceName) {
    const auto* file = MusicLibrary::Find(resourceName + ".json");
    if (file == nullptr) return std::nullopt;
    auto record = MusicRecord::Parse(resourceName, file->content);
    if (!record) {
        Log::Get("sound").error("music record {} does not read: {}", resourceName, record.error());
        return std::nullopt;
    }
    return std::move(*record);
}

void MusicLoader::Load(const std::string& resourceName, std::function<void(const BgmDataAsset&)> onLoaded,
                       std::function<void()> onFailed) {
    auto record = ReadRecord(resourceName);
    // A missing record and a missing score end alike, in the failure branch below.
    const auto* score = record ? MusicLibrary::Find(record->score) : nullptr;
    if (score == nullptr) {
        Log::Get("sound").warn("no music named {}", resourceName);
        if (onFailed) Runtime::Current().Frames().NextFrame(owner_, std::move(onFailed));
        return;
    }
    // The score is copied into a string because the other overload takes ownership and may move it
    // to a thread.
    Load(std::move(*record), std::string(score->content), std::move(onLoaded), std::move(onFailed));
}

// onLoaded is called without a test and must not be empty; onFailed may be.
void MusicLoader::Load(MusicRecord music, std::string score, std::function<void(const BgmDataAsset&)> onLoaded,
                       std::function<void()> onFailed) {
    BgmDataAsset record = std::move(music.track);
    const double length = music.length;
    auto& runtime = Runtime::Current();
    MidiRenderer* renderer = runtime.Platform().Music();
    if (renderer == nullptr) {
        // Silence of the track's length, with a quarter second to spare past the loop end.
        auto clip = std::make_shared<AudioClip>();
        clip->silentFrames =
            static_cast<int64_t>((std::max<double>(length, record.endLength) + 0.5) * clip->sampleRate);
        record.bgm = std::move(clip);
        runtime.Frames().NextFrame(owner_,
                                   [record = std::move(record), onLoaded = std::move(onLoaded)] { onLoaded(record); });
        return;
    }
    // Some renderers need no thread of their own; Render then runs to its end inside this call.
    if (!renderer->NeedsWorkerThread()) {
        // Rendered here, handed over on the next frame like a worker's result.
        auto rendered = renderer->Render({reinterpret_cast<const uint8_t*>(score.data()), score.size()});
        if (rendered) record.bgm = std::move(*rendered);
        // The clip or the error text travels with the callback; an empty text stands for success.
        runtime.Frames().NextFrame(owner_, [record = std::move(record), error = rendered ? std::string() : rendered.error(),
                                            onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
            if (!error.empty()) {
                Log::Get("sound").error("music {} could not be rendered: {}", record.name, error);
                if (onFailed) onFailed();
                return;
            }
            onLoaded(record);
        });
        return;
    }
    // Finished workers are joined as new loads come in, so only the running ones are kept.
    std::erase_if(workers_, [](Worker& w) {
        // Only threads that have set their flag are joined, so a new load does not wait for one
        // still rendering.
        if (!w.done->load()) return false;
        w.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Expires with the loader's owner, which lets a result already posted notice that the loader
    // is gone.
    auto alive = owner_.Token();
    // The thread owns or shares what it uses and does not capture this. The renderer and the
    // dispatcher are held by plain pointer and reference, so they must outlive it.
    std::thread thread([renderer, midi = std::move(score), record = std::move(record), onLoaded = std::move(onLoaded),
                        onFailed = std::move(onFailed), cancel = cancel_, done,
                        &dispatcher = runtime.Frames().Dispatcher(), alive]() mutable {
        auto rendered = renderer->Render({reinterpret_cast<const uint8_t*>(midi.data()), midi.size()}, cancel.get());
        // A cancelled render posts nothing, so neither callback runs.
        if (!cancel->load()) {
            if (rendered) record.bgm = std::move(*rendered);
            // Everything, the error too, is handled on the main thread.
            dispatcher.Post([record = std::move(record), error = rendered ? std::string() : rendered.error(),
                             onLoaded = std::move(onLoaded), onFailed = std::move(onFailed), alive] {
                // The loader may have been destroyed between the post and this frame; the
                // callbacks are then dropped.
                if (alive.expired()) return;
                if (!error.empty()) {
                    Log::Get("sound").error("music {} could not be rendered: {}", record.name, error);
                    if (onFailed) onFailed();
                    return;
                }
                onLoaded(record);
            });
        }
        // Set last, and after a cancelled render too, so whoever sees it can join with almost no
        // wait.
        done->store(true);
    });
    // The thread must be kept here, or the destructor could not join it.
    workers_.push_back({std::move(thread), std::move(done)});
}

}  // namespace Velmora
