#pragma once
// Reads a camera-work sequence from its content file: a JSON object with the sequence's fields and
// its list of actions. Every field may be left out and keeps its default; enumerations are written by
// name ("CameraMove", "EaseOut"), vectors as [x, y, z], colours as [r, g, b, a]. An unknown field, a
// value of the wrong kind or an unknown name is an error naming where it is, so that a typo in a
// sequence never plays as a silent default.
//
//   {"cameraWorkLength": 3.0,
//    "cameraWorkList": [
//      {"actionType": "CameraMove", "delayBeforeStart": 0.2, "duration": 1.0, "easeType": "EaseOut",
//       "cameraToPos": [1.5, 1.2, 2.5]},
//      {"actionType": "DamageUI", "delayBeforeStart": 1.4}]}
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "presentation/camerawork/CameraWorkObject.h"

namespace CameraWork {

class CameraWorkReader {
public:
    static Velmora::Result<CameraWorkObject> Parse(std::string_view text);
};

}  // namespace CameraWork
