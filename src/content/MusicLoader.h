#pragma once
// Loads a music track by its resource name ("BgmSunnyMarch"): the playback record and the score travel
// inside the program; the score is rendered on a worker thread by the platform's music renderer, and
// the finished track is handed back on the main thread. Where nothing renders music (headless) the track
// is a silent clip of the score's length, so the game's music logic runs the same everywhere.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Owner.h"
#include "presentation/sound/SoundData.h"

namespace Velmora {

class MusicLoader {
public:
    static MusicLoader& Instance();
    MusicLoader();
    ~MusicLoader();

    // Calls onLoaded once on the main thread with the track, or onFailed when the track is unknown or
    // cannot be rendered (logged). A load overtaken by a newer one still completes.
    void Load(const std::string& resourceName, std::function<void(const BgmDataAsset&)> onLoaded,
              std::function<void()> onFailed = nullptr);

    // The record alone (loop points, length, volume), or nothing for an unknown track.
    static std::optional<BgmDataAsset> ReadRecord(const std::string& resourceName, double* lengthSeconds);

private:
    Owner owner_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Worker> workers_;
};

}  // namespace Velmora
