#pragma once
// The game's private persistent data directory. Every write is atomic: a temporary file of its own
// name is written, flushed to disk and renamed over the old one, so a crash or a full disk never
// leaves half a file. A program that plays from the directory holds its lock for as long as it runs,
// so that two programs never save over each other.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ExitCode.h"
#include "platform/Result.h"

namespace Velmora {

class DataDirectory {
public:
    // The exclusive hold of one program on the directory; released when it goes (or the program ends,
    // however it ends).
    class Lock {
    public:
        Lock() = default;
        explicit Lock(int fd) : fd_(fd) {}
        Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
        Lock& operator=(Lock&& other) noexcept;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();
        bool Held() const { return fd_ >= 0; }

    private:
        int fd_ = -1;
    };

    explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

    // $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view name) const { return root_ / std::string(name); }
    bool Exists(std::string_view name) const;
    // Creates the directory if needed and takes its lock. Fails with ExitCode::kInUse when another
    // program holds it, kNoInput when it cannot be read, kCannotCreate when it cannot be made (a file in
    // its place, a read-only parent). Temporary files of saves cut short (a program killed while
    // writing) go then.
    Result<Lock, ProgramFailure> LockExclusive() const;
    // The whole file, or nothing when it does not exist; an error when it exists but cannot be read
    // (a directory in its place, say).
    Result<std::optional<std::string>> Read(std::string_view name) const;
    // How a write reaches the disk. Durable: it is there when the write returns (unless the directory
    // does not flush at all, see SetFlushToDisk). Lazy: atomic all the same, written out in the
    // system's own time; for a file that follows another's durable write (the statistics after the
    // save) and may fall one write behind it after a power cut, at half the cost of the write.
    enum class Durability { Durable, Lazy };
    Result<void> WriteAtomic(std::string_view name, std::string_view content,
                             Durability durability = Durability::Durable) const;
    // Adds `content` at the end of the file (created when missing), whole or not at all: a write the disk
    // had no room for is taken back, so a journal never holds half a line glued to the next one.
    Result<void> AppendWhole(std::string_view name, std::string_view content) const;
    // Whether writes wait until the data are on the disk (on by default). A write stays atomic either
    // way; without the flush a power cut may lose the latest one. For runs that outpace any disk.
    void SetFlushToDisk(bool flush) { flushToDisk_ = flush; }
    // Renames the file to a new name beside it (never replacing another file); returns the new path.
    Result<std::filesystem::path> KeepAside(std::string_view name, std::string_view suffix) const;

    // Called after every write or rename that went through, in any data directory: the browser copies
    // its files to the page's lasting storage then. Empty: nobody is told.
    static void SetChangeObserver(std::function<void()> observer);

private:
    std::filesystem::path root_;
    bool flushToDisk_ = true;
};

}  // namespace Velmora
