#pragma once
// A sound description: the clip and how to play it. Music records (BgmDataAsset) add where the loop
// starts and ends.
#include <memory>
#include <string>

#include "platform/AudioOutput.h"

namespace Velmora {

struct SoundData {
    std::shared_ptr<const AudioClip> clip;
    std::string name;  // the clip's name, for logs and for telling tracks apart
    bool isLoop = false;
    float localVolume = 1;
    float localPitch = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;

    void SetClip(std::shared_ptr<const AudioClip> newClip) { clip = std::move(newClip); }
};

// One music track as the game plays it: the rendered score, the loop's start and end in seconds
// (endLength 0: the whole clip loops), and the track's own volume.
struct BgmDataAsset {
    std::shared_ptr<const AudioClip> bgm;
    std::string name;
    float introLength = 0;
    float endLength = 0;
    float volume = 1;
};

}  // namespace Velmora
