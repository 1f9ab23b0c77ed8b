#pragma once
// A bundle's download over HTTP: libcurl on a worker thread on the desktop (services/curl), the page's
// fetch in the browser (services/fetch). Both hand what arrived to AcceptDownload.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/AssetBundleException.h"
#include "content/AssetLoaderFromBundles.h"

namespace Loam::AssetBundle {

// How much one transfer may bring and how long it may take, in wall-clock time: a server that sends
// without end, sends nothing for a while, or never finishes ends the transfer instead of the game.
struct TransferLimits {
    size_t maxBytes;
    // Seconds without a byte before the transfer counts as stalled.
    long stallSeconds;
    // Seconds the whole transfer may take.
    long deadlineSeconds;
};

// Starts fetching `address` (http or https only, redirects followed) within `limits`. `hash` empty:
// taken as it comes (the manifest); otherwise checked, and kept in `cacheFile` when that is not empty.
std::unique_ptr<BundleFetch> StartBundleDownload(std::string address, std::string hash, std::filesystem::path cacheFile,
                                                 TransferLimits limits);

// What a finished download makes of its bytes: refused (a hash that does not match, never cached), or
// accepted and written to the cache. Nothing when accepted.
std::optional<ErrorType> AcceptDownload(const std::string& address, const std::string& hash,
                                        const std::filesystem::path& cacheFile, const std::string& bytes);

}  // namespace Loam::AssetBundle
