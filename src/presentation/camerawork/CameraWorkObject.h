#pragma once
// One camera-work sequence: its actions in authoring order and its length in real seconds.
#include <vector>

#include "presentation/camerawork/CameraWork.h"

namespace CameraWork {

struct CameraWorkObject {
    float cameraWorkLength = 10;
    bool useFrame = false;  // authoring flag; the player does not read it
    std::vector<CameraWork> cameraWorkList;
};

}  // namespace CameraWork
