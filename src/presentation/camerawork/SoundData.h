#pragma once
// A sound description as a sequence names it: the clip and how to play it. The sound code turns the
// clip name into its synthesised sound.
#include <string>

namespace CameraWork {

struct SoundData {
    std::string clip;
    bool isLoop = false;
    float localVolume = 1;
    float localPitch = 1;
};

}  // namespace CameraWork
