/*
 * Reads a bundle or manifest file whole while the fetch is being created, so the first poll
 * already finds it finished. The read runs on the calling thread, and the hash and the manifest
 * flag go unused.
 */
#include "content/AssetLoaderFromStreamingAssets.h"

#include <fstream>
#include <sstream>

namespace Loam::AssetBundle {

namespace {

// A finished read: the file's bytes, or no bundle when it is missing or unreadable.
class FileFetch final : public BundleFetch {
public:
    explicit FileFetch(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (in.bad()) return;
        bytes_ = std::move(bytes).str();
        read_ = true;
    }
    float Progress() const override { return 1; }
    bool IsDone() const override { return true; }
    Velmora::Result<std::string, ErrorType> Take() override {
        if (!read_) return Velmora::Err{ErrorType::Null};
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    // Tells an empty file, which counts as read, from one that could not be read.
    bool read_ = false;
};

}  // namespace

std::unique_ptr<BundleFetch> AssetLoaderFromStreamingAssets::StartFetch(const std::string& address, const std::string&,
                                                                        bool) {
    return std::make_unique<FileFetch>(address);
}

}  // namespace Loam::AssetBundle
