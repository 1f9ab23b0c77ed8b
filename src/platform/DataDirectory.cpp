/*
 * Keeps named files in one root folder and guards that folder with a lock between programs.
 * LockExclusive comes first in a program that saves: besides taking the lock it sweeps out
 * temporary files, which is only right while no one else writes. WriteAtomic replaces a file by
 * way of a temporary one, AppendWhole extends a file in place, and both send their bytes through
 * WriteAll. WriteAtomic and KeepAside end by calling one observer shared by all directories of the
 * process.
 */
#include "platform/DataDirectory.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Velmora {
namespace fs = std::filesystem;

fs::path DataDirectory::DefaultPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the path is relative, ./.local/share/velmora, and so depends on the
    // working directory.
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "velmora";
}

bool DataDirectory::Exists(std::string_view name) const {
    // The error_code overload does not throw on a failed lookup; such a failure reads as false.
    std::error_code ec;
    return fs::exists(PathOf(name), ec);
}

DataDirectory::Lock& DataDirectory::Lock::operator=(Lock&& other) noexcept {
    // Without this test a self-move would close the descriptor and lose the lock it stands for.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // The source is left at -1, so its destructor cannot close the descriptor that now belongs
        // here.
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataDirectory::Lock::~Lock() {
    // Closing the descriptor is what gives up the flock; there is no separate unlock.
    if (fd_ >= 0) ::close(fd_);
}

Result<DataDirectory::Lock, ProgramFailure> DataDirectory::LockExclusive() const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    if (ec) return Err{ProgramFailure(fmt::format("cannot make {}: {}", root_.string(), ec.message()), ExitCode::kCannotCreate)};
    // The directory itself is locked, not a file in it: that works in a read-only directory too, and
    // leaves nothing behind.
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, since the calls that build the message may change errno.
        const int error = errno;
        return Err{ProgramFailure(fmt::format("cannot open {}: {}", root_.string(), std::strerror(error)),
                                  error == ENOTDIR ? ExitCode::kCannotCreate : ExitCode::kNoInput)};
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // program to end.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Err{ProgramFailure(fmt::format("{} is in use by another program", root_.string()), ExitCode::kInUse)};
        }
        return Err{ProgramFailure(fmt::format("cannot lock {}: {}", root_.string(), std::strerror(error)), ExitCode::kIoError)};
    }
    // Temporary files left by a program killed in the middle of a save: with the lock held, no write
    // of anyone else is under way.
    for (const auto& entry : fs::directory_iterator(root_, ec)) {
        const std::string name = entry.path().filename().string();
        const size_t at = name.rfind(".tmp-");
        // 11 is the length of ".tmp-" (5) plus the six characters mkostemp fills in:
        // "save.tmp-a1B2c3" has 15 characters with the match at 4, and 15 - 4 = 11. Change this
        // together with the template in WriteAtomic.
        if (at != std::string::npos && name.size() - at == 11 && entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
    return Lock(fd);
}

Result<std::optional<std::string>> DataDirectory::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A folder that may not be looked into is no proof that the file is missing.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        return Err{fmt::format("cannot open {} for reading: {}", path.string(), ec.message())};
    }
    if (!fs::exists(status)) return std::optional<std::string>{};
    if (!fs::is_regular_file(status)) return Err{fmt::format("{} is not a file", path.string())};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Err{fmt::format("cannot open {} for reading: {}", path.string(), std::strerror(errno))};
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested: copying an empty file sets the fail bit on `text`, not bad
    // on `in`, so it gives an empty string, distinct from the nullopt of a missing file.
    if (in.bad()) return Err{fmt::format("cannot read {}", path.string())};
    return std::optional<std::string>{text.str()};
}

namespace {
// Loops because write may take fewer bytes than asked: of 10 bytes with 4 taken, `p` moves on 4
// and 6 are left. The descriptor stays open for the caller to close, on failure too.
Result<void> WriteAll(int fd, std::string_view content, const fs::path& path) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            return Err{fmt::format("writing {} failed: {}", path.string(), std::strerror(errno))};
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}
}  // namespace

namespace {
// A function-local static is built on first use, so an observer can be set even during static
// initialisation.
std::function<void()>& ChangeObserver() {
    static std::function<void()> observer;
    return observer;
}
void TellChanged() {
    if (ChangeObserver()) ChangeObserver()();
}
}  // namespace

void DataDirectory::SetChangeObserver(std::function<void()> observer) { ChangeObserver() = std::move(observer); }

Result<void> DataDirectory::WriteAtomic(std::string_view name, std::string_view content,
                                        Durability durability) const {
    const bool flush = flushToDisk_ && durability == Durability::Durable;
    std::error_code ec;
    // The result is not looked at: if the folder could not be made, mkostemp below fails and
    // reports it.
    fs::create_directories(root_, ec);
    const fs::path target = PathOf(name);
    // A name of its own for every write: two writers never share (and truncate) one temporary file.
    std::string tempName = PathOf(std::string(name) + ".tmp-XXXXXX").string();
    // Fills in the X's inside `tempName` itself, hence the mutable string. The file sits beside
    // its target because rename cannot cross file systems.
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        return Err{fmt::format("cannot create a temporary file for {} in {}: {}", name, root_.string(),
                               std::strerror(errno))};
    }
    const fs::path temp(tempName);
    auto written = WriteAll(fd, content, temp);
    // Must come before the rename, or after a power cut the final name could point at data that
    // never reached the disk.
    if (written && flush && ::fsync(fd) != 0)
        written = Err{fmt::format("flushing {} failed: {}", temp.string(), std::strerror(errno))};
    // Closes whatever happened before, but reports a close error only when no earlier one is held.
    if (::close(fd) != 0 && written)
        written = Err{fmt::format("closing {} failed: {}", temp.string(), std::strerror(errno))};
    if (!written) {
        fs::remove(temp, ec);
        return written;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // Taken before remove, which may overwrite errno.
        const std::string why = std::strerror(errno);
        fs::remove(temp, ec);
        return Err{fmt::format("renaming {} over {} failed: {}", temp.string(), target.string(), why)};
    }
    // Make the rename itself durable.
    if (flush) {
        // If the folder cannot be opened the write still succeeds, as the new file is already in
        // place.
        if (const int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    TellChanged();
    return {};
}

Result<void> DataDirectory::AppendWhole(std::string_view name, std::string_view content) const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    const fs::path path = PathOf(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Err{fmt::format("cannot open {}: {}", path.string(), std::strerror(errno))};
    // The old length, to cut back to: if a 120-byte file gets 10 bytes of a 30-byte line before
    // the disk fills, it returns to 120. When the seek fails (-1) nothing is cut.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    auto written = WriteAll(fd, content, path);
    if (!written && before >= 0 && ::ftruncate(fd, before) != 0) {
        written = Err{fmt::format("{}; and what was written could not be taken back: {}", written.error(),
                                  std::strerror(errno))};
    }
    ::close(fd);
    return written;
}

Result<fs::path> DataDirectory::KeepAside(std::string_view name, std::string_view suffix) const {
    const fs::path from = PathOf(name);
    fs::path to = PathOf(fmt::format("{}.{}", name, suffix));
    std::error_code ec;
    // Tries save.bad, then save.bad-1, save.bad-2 and so on until a name is free, because rename
    // would silently replace an existing file.
    for (int n = 1; fs::exists(to, ec); ++n) to = PathOf(fmt::format("{}.{}-{}", name, suffix, n));
    fs::rename(from, to, ec);
    if (ec) return Err{fmt::format("cannot keep {} aside as {}: {}", from.string(), to.string(), ec.message())};
    TellChanged();
    return to;
}

}  // namespace Velmora
