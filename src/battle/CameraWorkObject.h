#pragma once
// One skill's camera sequence: its actions and its length in real seconds.
#include <vector>

#include "battle/CameraWork.h"

namespace CameraWork {

struct CameraWorkObject {
    float cameraWorkLength = 10;
    bool useFrame = false;  // authoring flag, not read by the player
    std::vector<CameraWork> cameraWorkList;
};

}  // namespace CameraWork
