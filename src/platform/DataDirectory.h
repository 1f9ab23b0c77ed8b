#pragma once
// The game's private persistent data directory. Every write is atomic: a temporary file is written,
// flushed to disk and renamed over the old one, so a crash or a full disk never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace Velmora {

class DataDirectory {
public:
    explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

    // $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view name) const { return root_ / std::string(name); }
    bool Exists(std::string_view name) const;
    // The whole file, or nothing when it does not exist; an error when it exists but cannot be read.
    Result<std::optional<std::string>> Read(std::string_view name) const;
    Result<void> WriteAtomic(std::string_view name, std::string_view content) const;
    // Whether writes wait until the data are on the disk (on by default). A write stays atomic either
    // way; without the flush a power cut may lose the latest one. For runs that outpace any disk.
    void SetFlushToDisk(bool flush) { flushToDisk_ = flush; }
    // Renames the file to a new name beside it (never replacing another file); returns the new path.
    Result<std::filesystem::path> KeepAside(std::string_view name, std::string_view suffix) const;

private:
    std::filesystem::path root_;
    bool flushToDisk_ = true;
};

}  // namespace Velmora
