#pragma once
// Where the game's content comes from: the [content] table of the machine's config.toml.
//
//     [content]
//     source = "folder"                  # "built-in" (the default), "folder" or "server"
//     folder = "/srv/velmora-bundles"    # holds AssetBundles/<version>/Linux/, as velmora-bundles packs it
//     server = "http://127.0.0.1:8000/"  # the same layout over http(s)
//     version = "1"                      # the content version folder
//     extension = ""                     # the bundle files' suffix
//
// A missing file or table keeps the built-in content; a value of the wrong kind is a warning and keeps
// its default. The boot screen applies the settings before the title asks for anything.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct ContentSettings {
    enum class Source { BuiltIn, Folder, Server };
    Source source = Source::BuiltIn;
    std::string folder;
    std::string server;
    std::string version = "1";
    std::string extension;

    static ContentSettings Load(const std::filesystem::path& file);
    static ContentSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);

    // Points the content loader at the source and reads its manifest; `ready` runs once, on a later
    // frame, when the manifest has come — or, when it cannot be had, after the loader has gone back to
    // the built-in content (logged), so the game always starts. A bundle that then fails to come is
    // skipped (logged) and whatever shows it keeps what it shows.
    void Apply(std::function<void()> ready) const;
};

}  // namespace Velmora
