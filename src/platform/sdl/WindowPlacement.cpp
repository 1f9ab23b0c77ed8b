/*
 * Turns a window's place into a small JSON file and back, and works out the per-user folders from
 * the environment. Save writes what ToJson produces; Load passes the file's text to FromJson,
 * which checks every field before a placement comes out. The folder helpers fall back step by
 * step, from an environment variable to a path under the home folder, and the pictures folder also
 * consults a user-dirs file on the way.
 */
#include "platform/sdl/WindowPlacement.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/DataDirectory.h"

namespace Velmora::Sdl {
namespace {

std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, paths become relative to the current directory.
    return home != nullptr && *home != '\0' ? std::filesystem::path(home) : std::filesystem::path(".");
}

std::filesystem::path ConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') return config;
    return Home() / ".config";
}

// The pictures folder of user-dirs.dirs: a line XDG_PICTURES_DIR="$HOME/Bilder", the value in quotes,
// "$HOME/" the only thing it may start with besides an absolute path.
std::optional<std::filesystem::path> UserDirsPictures() {
    std::ifstream in(ConfigHome() / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
        // Matches at the start of the line only, so commented-out lines are skipped. The first
        // matching line decides, even when its value turns out unusable.
        if (line.rfind(kKey, 0) != 0) continue;
        const size_t end = line.find('"', kKey.size());
        if (end == std::string::npos) return std::nullopt;
        const std::string value = line.substr(kKey.size(), end - kKey.size());
        // Cuts the six characters of "$HOME/": with HOME=/home/user, "$HOME/Bilder" becomes
        // /home/user/Bilder.
        if (value.rfind("$HOME/", 0) == 0) return Home() / value.substr(6);
        if (value == "$HOME") return Home();
        if (!value.empty() && value[0] == '/') return std::filesystem::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path WindowPlacement::DefaultFolder() { return ConfigHome() / "velmora"; }

std::string WindowPlacement::ToJson() const {
    const nlohmann::json json = {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullScreen", fullScreen}};
    return json.dump(2) + "\n";
}

std::optional<WindowPlacement> WindowPlacement::FromJson(const std::string& text) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so ends in nullopt below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    WindowPlacement placement;
    const auto number = [&json](const char* key, int& out) {
        const auto it = json.find(key);
        if (it == json.end() || !it->is_number_integer()) return false;
        // Read as 64 bits and range-checked before narrowing, so 5000000000 is refused instead of
        // wrapping into some other int.
        const auto value = it->get<int64_t>();
        if (value < -100'000 || value > 100'000) return false;
        out = static_cast<int>(value);
        return true;
    };
    if (!number("x", placement.x) || !number("y", placement.y) || !number("width", placement.width) ||
        !number("height", placement.height))
        return std::nullopt;
    // Only the size has a lower limit; x and y may be negative, as on a monitor left of the main
    // one.
    if (placement.width < 100 || placement.height < 100) return std::nullopt;
    // Optional, unlike the four numbers: when it is absent or not a boolean, the placement stays
    // valid and windowed.
    if (const auto it = json.find("fullScreen"); it != json.end() && it->is_boolean()) placement.fullScreen = it->get<bool>();
    return placement;
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& folder) {
    auto text = DataDirectory(folder).Read(kFileName);
    // The outer test covers a failed read, the inner one a read that brought no text.
    if (!text || !*text) return std::nullopt;
    return FromJson(**text);
}

Result<void> WindowPlacement::Save(const std::filesystem::path& folder) const {
    DataDirectory directory(folder);
    // A window's place is not worth waiting for the disk; the write stays atomic.
    directory.SetFlushToDisk(false);
    return directory.WriteAtomic(kFileName, ToJson());
}

std::filesystem::path PicturesFolder() {
    // A relative value is ignored and the search goes on to the user-dirs file, then to Pictures
    // in the home folder.
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures == '/') return pictures;
    if (auto named = UserDirsPictures()) return *named;
    return Home() / "Pictures";
}

}  // namespace Velmora::Sdl
