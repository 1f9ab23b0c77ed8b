#pragma once
// How a content load fails: the kind of failure and the message the player's log shows for it.
#include <string>

namespace Loam::AssetBundle {

// Where the content comes from: bundles from the resource server, bundles from the program's own data
// folder, or content built into the program.
enum class LoadType { Network = 0, StreamingAssets = 1, ResourcesLoad = 2 };

enum class ErrorType { None = 0, NotFound = 1, Null = 2, Timeout = 3, NotConnected = 4 };

// The message of a failure kind; any value outside the list reads as the general one.
const char* ErrorMessage(ErrorType type);

class AssetBundleException {
public:
    explicit AssetBundleException(ErrorType type) : errorType_(type), message_(ErrorMessage(type)) {}
    ErrorType Type() const { return errorType_; }
    const std::string& Message() const { return message_; }

private:
    ErrorType errorType_;
    std::string message_;
};

}  // namespace Loam::AssetBundle
