#pragma once
// Where the game's window was when it last closed: its size and position as a normal window and
// whether it was full screen. Kept in $XDG_CONFIG_HOME/velmora/window.json (a machine's setting, not
// the save's), read when the game opens its window again.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Result.h"

namespace Velmora::Sdl {

struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    static constexpr const char* kFileName = "window.json";
    // $XDG_CONFIG_HOME/velmora, or ~/.config/velmora.
    static std::filesystem::path DefaultFolder();
    // Nothing when the file is missing, unreadable or holds a size no window can have (a hand-edited
    // file never keeps the game from starting).
    static std::optional<WindowPlacement> Load(const std::filesystem::path& folder);
    Result<void> Save(const std::filesystem::path& folder) const;

    std::string ToJson() const;
    static std::optional<WindowPlacement> FromJson(const std::string& text);
};

// The folder screenshots go to: the XDG pictures folder ($XDG_PICTURES_DIR, else the one named in
// user-dirs.dirs of the config folder, else ~/Pictures).
std::filesystem::path PicturesFolder();

}  // namespace Velmora::Sdl
