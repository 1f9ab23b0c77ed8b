#include "platform/DataDirectory.h"

#include <fcntl.h>
#include <fmt/format.h>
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
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "velmora";
}

bool DataDirectory::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::exists(PathOf(name), ec);
}

Result<std::optional<std::string>> DataDirectory::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::optional<std::string>{};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Err{fmt::format("cannot open {} for reading", path.string())};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Err{fmt::format("cannot read {}", path.string())};
    return std::optional<std::string>{text.str()};
}

namespace {
Result<void> WriteAll(int fd, std::string_view content, const fs::path& path) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Err{fmt::format("writing {} failed: {}", path.string(), std::strerror(errno))};
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return {};
}
}  // namespace

Result<void> DataDirectory::WriteAtomic(std::string_view name, std::string_view content) const {
    std::error_code ec;
    fs::create_directories(root_, ec);
    const fs::path target = PathOf(name);
    const fs::path temp = PathOf(std::string(name) + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Err{fmt::format("cannot open {} for writing: {}", temp.string(), std::strerror(errno))};
    auto written = WriteAll(fd, content, temp);
    if (written && flushToDisk_ && ::fsync(fd) != 0)
        written = Err{fmt::format("flushing {} failed: {}", temp.string(), std::strerror(errno))};
    if (::close(fd) != 0 && written)
        written = Err{fmt::format("closing {} failed: {}", temp.string(), std::strerror(errno))};
    if (!written) {
        fs::remove(temp, ec);
        return written;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        fs::remove(temp, ec);
        return Err{fmt::format("renaming {} over {} failed: {}", temp.string(), target.string(), why)};
    }
    // Make the rename itself durable.
    if (!flushToDisk_) return {};
    if (const int dir = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

Result<fs::path> DataDirectory::KeepAside(std::string_view name, std::string_view suffix) const {
    const fs::path from = PathOf(name);
    fs::path to = PathOf(fmt::format("{}.{}", name, suffix));
    std::error_code ec;
    for (int n = 1; fs::exists(to, ec); ++n) to = PathOf(fmt::format("{}.{}-{}", name, suffix, n));
    fs::rename(from, to, ec);
    if (ec) return Err{fmt::format("cannot keep {} aside as {}: {}", from.string(), to.string(), ec.message())};
    return to;
}

}  // namespace Velmora
