#pragma once
// Loads a music track: by its resource name ("BgmSunnyMarch") from the records and scores that travel
// inside the program, or from a record and score that came in a content bundle. The score is rendered
// on a worker thread by the platform's music renderer, and the finished track is handed back on the
// main thread. Where nothing renders music (headless) the track is a silent clip of the score's length,
// so the game's music logic runs the same everywhere.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Owner.h"
#include "platform/Result.h"
#include "presentation/sound/SoundData.h"

namespace Velmora {

// A track's playback record ("BgmSunnyMarch.json", and the main file of its bundle): the score's file
// name, where the loop starts and ends, the score's length in seconds, and the track's volume.
struct MusicRecord {
    BgmDataAsset track;  // without its clip
    std::string score;   // "BgmSunnyMarch.mid"
    double length = 0;

    // A record from outside is checked whole: numbers finite and in range, the loop inside the
    // track, the score a plain file name.
    static Result<MusicRecord> Parse(const std::string& resourceName, std::string_view json);
    std::string ToJson() const;
};

class MusicLoader {
public:
    static MusicLoader& Instance();
    MusicLoader();
    ~MusicLoader();

    // Calls onLoaded once on the main thread with the track, or onFailed when the track is unknown or
    // cannot be rendered (logged). A load overtaken by a newer one still completes.
    void Load(const std::string& resourceName, std::function<void(const BgmDataAsset&)> onLoaded,
              std::function<void()> onFailed = nullptr);
    // The same for a record and its score that did not come from inside the program.
    void Load(MusicRecord record, std::string score, std::function<void(const BgmDataAsset&)> onLoaded,
              std::function<void()> onFailed = nullptr);

    // The built-in record alone (loop points, length, volume), or nothing for an unknown track.
    static std::optional<MusicRecord> ReadRecord(const std::string& resourceName);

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
